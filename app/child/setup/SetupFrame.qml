import QtQuick
import Halcyne

// The two-pane frame of the set-up: the brand panel with the title beside the content
// (wide, from 900 px) or above it (narrow), and a back button that is refused while
// `backEnabled` is false.
Item {
    id: frame

    property string title
    property string subtitle
    property bool backEnabled: true
    default property alias content: contentHolder.data
    readonly property bool wide: width >= 900
    signal backRequested

    component BackButton: TonalIconButton {
        objectName: "setupBack"
        iconName: "arrow_back"
        tooltip: "Back"
        tint: frame.wide ? Theme.accent : "white"
        enabled: frame.backEnabled
        opacity: enabled ? 1 : 0.4
        onClicked: frame.backRequested()
    }

    component BrandPanel: PageFrame {
        cornerRadius: frame.wide ? 36 : 30
        padding: frame.wide ? 44 : 26
        Column {
            width: parent.width
            height: frame.wide ? parent.height : implicitHeight
            Item {
                width: parent.width
                height: 40
                BrandGlyph {
                    id: glyph
                    size: 34
                    anchors.verticalCenter: parent.verticalCenter
                }
                Wordmark {
                    anchors.left: glyph.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    onDark: true
                    wordScale: 0.9
                }
                BackButton {
                    visible: !frame.wide
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Item {
                width: 1
                height: frame.wide ? Math.max(22, parent.height - 40 - titleText.height - subtitleText.height - 12 - 36 - 30)
                                   : 22
            }
            Text {
                id: titleText
                width: parent.width
                text: frame.title
                color: "white"
                font: KitRules.font(frame.wide ? 40 : 26, 700, frame.wide ? -1.2 : -0.7, true)
                lineHeight: 1.1
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            SquareGap { size: 12 }
            Text {
                id: subtitleText
                width: parent.width
                text: frame.subtitle
                color: Theme.alpha("white", 0.85)
                font: KitRules.font(frame.wide ? 16 : 14.5, 400)
                lineHeight: 1.45
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            SquareGap { size: frame.wide ? 36 : 0 }
            MakerLockup {
                visible: frame.wide
                logoHeight: 22
                onDark: true
                showCaption: true
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: frame.wide ? height : narrowColumn.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            visible: frame.wide
            x: 20
            y: 20
            width: frame.width - 40
            height: frame.height - 40
            Loader {
                active: frame.wide
                width: parent.width * 5 / 11
                height: parent.height
                sourceComponent: BrandPanel {}
            }
            Item {
                id: widePane
                width: parent.width * 6 / 11
                height: parent.height
                Flickable {
                    anchors.fill: parent
                    anchors.leftMargin: 48
                    anchors.rightMargin: 48
                    anchors.topMargin: 32
                    anchors.bottomMargin: 32
                    contentWidth: width
                    contentHeight: Math.max(height, wideSlot.height)
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Item {
                        id: wideSlot
                        width: Math.min(440, parent.width)
                        x: (parent.width - width) / 2
                        y: Math.max(0, (parent.height - height) / 2)
                        height: contentHolder.childrenRect.height
                    }
                }
                BackButton {
                    visible: frame.wide
                    x: 16
                    y: 8
                }
            }
        }
        Column {
            id: narrowColumn
            visible: !frame.wide
            x: 16
            y: 16
            width: frame.width - 32
            Loader {
                active: !frame.wide
                width: parent.width
                sourceComponent: BrandPanel {}
            }
            SquareGap { size: 24 }
            Item {
                id: narrowSlot
                x: 6
                width: parent.width - 12
                height: contentHolder.childrenRect.height
            }
            SquareGap { size: 28 }
            MakerLockup {
                anchors.horizontalCenter: parent.horizontalCenter
                logoHeight: 20
                showCaption: true
            }
            SquareGap { size: 12 }
        }
    }

    // The screen's content, moved into the slot of the current form.
    Item {
        id: contentHolder
        parent: frame.wide ? wideSlot : narrowSlot
        width: parent ? parent.width : 0
        height: childrenRect.height
    }
}
