import QtQuick
import QtQuick.Layouts
import Halcyne

// The two-pane frame of the first-run and account screens: the brand panel with a large
// title beside the screen's own content (from a window width of 900 px), or above it in
// one scrolling list (narrower). The content is a column: its children set their width
// to the column's.
Item {
    id: frame

    property string title
    property string subtitle
    property bool showBack: false
    default property alias content: contentColumn.data

    // The window decides the form; a frame outside a window goes by its own size.
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real windowHeight: Window.height > 0 ? Window.height : height
    readonly property bool wide: OnboardingRules.isWide(windowWidth)

    ScreenRoute {
        id: route
        screen: frame
    }

    // --- The brand panel ---------------------------------------------------------
    PageFrame {
        id: brandPanel
        objectName: "brandPanel"
        parent: frame.wide ? widePanelSlot : narrowPanelSlot
        width: parent ? parent.width : 0
        height: frame.wide ? (parent ? parent.height : 0) : brandColumn.implicitHeight + 2 * padding
        cornerRadius: frame.wide ? 36 : 30
        padding: frame.wide ? 44 : 26

        ColumnLayout {
            id: brandColumn
            width: parent.width
            height: frame.wide ? parent.height : implicitHeight
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                BrandGlyph {
                    size: 34
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                }
                Item {
                    // The wordmark shrinks to the room left, never grows, and keeps left.
                    id: wordmarkSlot
                    Layout.fillWidth: true
                    Layout.preferredHeight: wordmark.implicitHeight
                    Wordmark {
                        id: wordmark
                        wordScale: 0.9
                        overDark: true
                        anchors.verticalCenter: parent.verticalCenter
                        transformOrigin: Item.Left
                        scale: implicitWidth > 0 ? Math.min(1, wordmarkSlot.width / implicitWidth) : 1
                    }
                }
                BackButton {
                    objectName: "backButton"
                    visible: frame.showBack && !frame.wide
                    white: true
                    onClicked: route.goBack()
                }
            }
            Item {
                // Pushes the title to the bottom of the tall panel.
                visible: frame.wide
                Layout.fillHeight: true
            }
            BrandGlyph {
                objectName: "largeGlyph"
                visible: OnboardingRules.showsLargeGlyph(frame.windowWidth, frame.windowHeight)
                size: 150
                Layout.preferredWidth: 150
                Layout.preferredHeight: 150
                Layout.bottomMargin: 28
            }
            Item {
                visible: !frame.wide
                Layout.preferredHeight: 22
            }
            Text {
                objectName: "frameTitle"
                Layout.fillWidth: true
                text: frame.title
                color: "white"
                font: KitRules.font(frame.wide ? 40 : 26, 700, frame.wide ? -1.2 : -0.7, true)
                lineHeightMode: Text.FixedHeight
                lineHeight: (frame.wide ? 40 : 26) * 1.1
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                objectName: "frameSubtitle"
                visible: frame.subtitle !== ""
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: frame.subtitle
                color: Theme.alpha("white", 0.85)
                font: KitRules.font(frame.wide ? 16 : 14.5, 400)
                lineHeightMode: Text.FixedHeight
                lineHeight: (frame.wide ? 16 : 14.5) * 1.45
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            MakerLockup {
                visible: frame.wide
                Layout.topMargin: 36
                logoHeight: 22
                showCaption: true
                overDark: true
            }
        }
    }

    // --- The content ---------------------------------------------------------------
    Column {
        id: contentColumn
        objectName: "frameContent"
        parent: frame.wide ? wideContentSlot : narrowContentSlot
        width: parent ? parent.width : 0
        spacing: 0
    }

    // --- Wide: two panes, 5 : 6 ------------------------------------------------------
    Item {
        id: wideForm
        visible: frame.wide
        anchors.fill: parent
        anchors.margins: 20

        Item {
            id: widePanelSlot
            width: wideForm.width * 5 / 11
            height: wideForm.height
        }
        Item {
            id: contentPane
            x: widePanelSlot.width
            width: wideForm.width - widePanelSlot.width
            height: wideForm.height

            Flickable {
                id: paneScroll
                anchors.fill: parent
                anchors.leftMargin: 48
                anchors.rightMargin: 48
                anchors.topMargin: 32
                anchors.bottomMargin: 32
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: width
                contentHeight: Math.max(height, wideContentSlot.height)
                Item {
                    id: wideContentSlot
                    width: Math.min(440, paneScroll.width)
                    height: contentColumn.height
                    x: (paneScroll.width - width) / 2
                    y: Math.max(0, (paneScroll.height - height) / 2)
                }
            }
            BackButton {
                objectName: "backButtonWide"
                visible: frame.showBack && frame.wide
                x: 16
                y: 8
                onClicked: route.goBack()
            }
        }
    }

    // --- Narrow: one scrolling list ------------------------------------------------------
    Flickable {
        id: narrowForm
        visible: !frame.wide
        anchors.fill: parent
        anchors.margins: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: narrowColumn.height + 12

        Column {
            id: narrowColumn
            width: narrowForm.width
            spacing: 0
            Item {
                id: narrowPanelSlot
                width: parent.width
                height: brandPanel.parent === narrowPanelSlot ? brandPanel.height : 0
            }
            Item { width: 1; height: 24 }
            Item {
                id: narrowContentSlot
                x: 6
                width: parent.width - 12
                height: contentColumn.height
            }
            Item { width: 1; height: 28 }
            // Built only in the narrow form: its logo is a picture to decode.
            Loader {
                active: !frame.wide
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: MakerLockup {
                    logoHeight: 20
                    showCaption: true
                }
            }
        }
    }

    component BackButton: Item {
        id: back
        property bool white: false
        signal clicked()
        width: 40
        height: 40
        Accessible.role: Accessible.Button
        Accessible.name: "Back"
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: back.white ? Theme.alpha("white", backHover.hovered ? 0.22 : 0.12)
                               : Theme.alpha(Theme.accent, backHover.hovered ? 0.12 : 0)
        }
        OnboardingIcon {
            anchors.centerIn: parent
            width: 22
            height: 22
            name: "arrow_back"
            color: back.white ? "white" : Theme.foreground
        }
        HoverHandler {
            id: backHover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: back.clicked()
        }
    }
}
