pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The child home: who the rules belong to, what they allow now, the time left today,
// asking a parent, the child's requests, recent blocks and the protection checklist.
// A "Parent" button opens the parent access sheet.
Item {
    id: screen

    property alias controller: home
    property alias live: home.live
    readonly property bool wide: width >= 600

    ChildHomeController {
        id: home
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackground
    }

    // The top bar: the brand on the left, "Parent" on the right, above every body.
    Item {
        id: topBar
        width: parent.width
        height: 64
        z: 2
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            BrandMark {
                size: 32
                anchors.verticalCenter: parent.verticalCenter
            }
            Wordmark {
                wordScale: 0.78
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        ChildTonalButton {
            objectName: "parentButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconName: "shield_person"
            text: "Parent"
            onClicked: home.openParentAccess()
        }
    }

    Item {
        id: body
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ThemeText {
            objectName: "errorText"
            visible: home.phase === "error"
            anchors.fill: parent
            anchors.margins: 24
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            textStyle: Theme.bodyLarge
            text: home.errorText
        }
        KitSpinner {
            visible: home.phase === "loading"
            anchors.centerIn: parent
            size: 36
            strokeWidth: 3
            color: Theme.accent
        }
        NotProtectedScreen {
            objectName: "notProtected"
            visible: home.phase === "notProtected"
            anchors.fill: parent
            onSetUpRequested: home.openSetup()
        }

        Flickable {
            id: list
            objectName: "homeContent"
            visible: home.phase === "home"
            anchors.fill: parent
            contentWidth: width
            contentHeight: content.implicitHeight + 8 + 32
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            readonly property bool pulledFar: contentY < -64
            onDragEnded: if (pulledFar) home.refresh()

            KitSpinner {
                visible: list.contentY < -12
                opacity: Math.min(1, -list.contentY / 64)
                x: (list.width - width) / 2
                y: 40 + list.contentY / 2
                size: 28
                strokeWidth: 2.5
                color: Theme.accent
            }

            ContentWidthBox {
                id: content
                maxWidth: 760
                x: 20
                y: 8
                width: list.width - 40
                implicitHeight: column.implicitHeight

                Column {
                    id: column
                    width: parent.width
                    spacing: 0

                    PageFrame {
                        id: hero
                        width: parent.width
                        cornerRadius: 28
                        padding: 26
                        Item {
                            width: hero.width - 52
                            implicitHeight: Math.max(heroTexts.implicitHeight, glyph.height)
                            Column {
                                id: heroTexts
                                anchors.left: parent.left
                                anchors.right: glyph.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 0
                                Text {
                                    objectName: "greeting"
                                    width: parent.width
                                    text: home.greeting
                                    font: KitRules.font(28, 700, -0.8, true)
                                    color: "white"
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                                SquareGap { size: 6 }
                                Text {
                                    objectName: "statusLine"
                                    width: parent.width
                                    text: home.statusLine
                                    font: KitRules.font(15.5, 400)
                                    color: Qt.rgba(1, 1, 1, 0.86)
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                                SquareGap { size: 22 }
                                Text {
                                    objectName: "timeLeft"
                                    width: parent.width
                                    text: home.timeLeftFigure
                                    font: KitRules.font(40, 700, -1.2, true)
                                    color: "white"
                                    lineHeightMode: Text.ProportionalHeight
                                    lineHeight: 1.0
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                                SquareGap { size: 4 }
                                Text {
                                    objectName: "timeLeftCaption"
                                    width: parent.width
                                    text: home.timeLeftCaption
                                    font: KitRules.font(14, 500)
                                    color: Qt.rgba(1, 1, 1, 0.8)
                                    textFormat: Text.PlainText
                                }
                            }
                            BrandGlyph {
                                id: glyph
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                size: screen.wide ? 120 : 76
                                opacity: 0.95
                            }
                        }
                    }

                    SquareGap { size: 18 }
                    ChildHomeHeading { width: parent.width; text: "Ask a parent" }

                    Row {
                        id: tiles
                        width: parent.width
                        spacing: 12
                        readonly property real tileWidth: (width - spacing) / 2
                        readonly property real tileHeight: Math.max(moreTime.implicitHeight, website.implicitHeight)
                        ChildActionTile {
                            id: moreTime
                            objectName: "askMoreTime"
                            width: tiles.tileWidth
                            height: tiles.tileHeight
                            icon: "more_time"
                            title: "More time"
                            subtitle: "Extra minutes today"
                            highlighted: true
                            action: function() { home.askParent("time") }
                        }
                        ChildActionTile {
                            id: website
                            objectName: "askWebsite"
                            width: tiles.tileWidth
                            height: tiles.tileHeight
                            icon: "language"
                            title: "Unlock a website"
                            subtitle: "Ask to open a site"
                            action: function() { home.askParent("website") }
                        }
                    }
                    SquareGap { size: 10 }
                    ThemeText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: KitRules.font(13, 400)
                        color: Theme.mutedText
                        text: "A blocked app? Tap \"Ask to unlock\" on its block screen."
                    }

                    SquareGap { size: 18; visible: home.recentBlocks.count > 0 }
                    SectionCard {
                        objectName: "recentBlocks"
                        visible: home.recentBlocks.count > 0
                        width: parent.width
                        title: "Recently blocked"
                        icon: "block"
                        Column {
                            id: blockList
                            width: parent.width
                            spacing: 14
                            Repeater {
                                model: home.recentBlocks
                                delegate: Item {
                                    id: blockRow
                                    required property string subject
                                    required property string agoText
                                    width: blockList.width
                                    implicitHeight: Math.max(38, blockTexts.implicitHeight, askButton.implicitHeight)
                                    IconBadge {
                                        id: blockBadge
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: "public_off"
                                        size: 38
                                    }
                                    Column {
                                        id: blockTexts
                                        anchors.left: blockBadge.right
                                        anchors.leftMargin: 12
                                        anchors.right: askButton.left
                                        anchors.rightMargin: 10
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 2
                                        Text {
                                            width: parent.width
                                            text: blockRow.subject
                                            font: KitRules.font(15, 600)
                                            color: Theme.foreground
                                            wrapMode: Text.WrapAnywhere
                                            maximumLineCount: 2
                                            elide: Text.ElideRight
                                            textFormat: Text.PlainText
                                        }
                                        Text {
                                            width: parent.width
                                            text: blockRow.agoText
                                            font: KitRules.font(13, 400)
                                            color: Theme.mutedText
                                            textFormat: Text.PlainText
                                        }
                                    }
                                    ChildTonalButton {
                                        id: askButton
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "Ask to unlock"
                                        onClicked: home.askParent("website", blockRow.subject, blockRow.subject)
                                    }
                                }
                            }
                        }
                    }

                    SquareGap { size: 14; visible: home.requests.count > 0 }
                    SectionCard {
                        objectName: "yourRequests"
                        visible: home.requests.count > 0
                        width: parent.width
                        title: "Your requests"
                        icon: "forum"
                        Column {
                            id: requestList
                            width: parent.width
                            spacing: 14
                            Repeater {
                                model: home.requests
                                delegate: RequestStatusRow {
                                    // The model's roles fill the row's own properties.
                                    required title
                                    required answerLine
                                    required answerKind
                                    width: requestList.width
                                    objectName: "requestRow"
                                }
                            }
                        }
                    }

                    SquareGap { size: 14 }
                    SectionCard {
                        objectName: "protectionSteps"
                        width: parent.width
                        title: "Protection"
                        icon: "verified_user"
                        Column {
                            id: stepList
                            width: parent.width
                            spacing: 8
                            Repeater {
                                model: home.steps
                                delegate: PressableCard {
                                    id: stepRow
                                    required property string stepId
                                    required property string title
                                    required property string body
                                    required property bool done
                                    width: stepList.width
                                    borderRadius: 14
                                    implicitHeight: Math.max(36, stepTexts.implicitHeight) + 8
                                    action: done ? null : function() { home.openStep(stepRow.stepId) }
                                    IconBadge {
                                        id: stepBadge
                                        y: 4
                                        icon: stepRow.done ? "check" : "priority"
                                        size: 36
                                        tint: stepRow.done ? "#14A37F" : "#E9970C"
                                    }
                                    Column {
                                        id: stepTexts
                                        anchors.left: stepBadge.right
                                        anchors.leftMargin: 12
                                        anchors.right: chevron.left
                                        anchors.rightMargin: 8
                                        y: 4 + Math.max(0, (36 - implicitHeight) / 2)
                                        spacing: 2
                                        Text {
                                            width: parent.width
                                            text: stepRow.title
                                            font: KitRules.font(15, 600)
                                            color: Theme.foreground
                                            wrapMode: Text.Wrap
                                            textFormat: Text.PlainText
                                        }
                                        Text {
                                            visible: !stepRow.done && text !== ""
                                            width: parent.width
                                            text: stepRow.body
                                            font: KitRules.font(13, 400)
                                            color: Theme.mutedText
                                            wrapMode: Text.Wrap
                                            textFormat: Text.PlainText
                                        }
                                    }
                                    KitIcon {
                                        id: chevron
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: stepRow.done ? 0 : 20
                                        height: 20
                                        visible: !stepRow.done
                                        name: "chevron_right"
                                        color: Theme.mutedText
                                    }
                                }
                            }
                        }
                    }

                    SquareGap { size: 18 }
                    ThemeText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        color: Theme.mutedText
                        text: "Halcyne blocks sites and apps your parent chose, and keeps screen time. It does not read your messages or what you type."
                    }
                    SquareGap { size: 22 }
                    MakerLockup {
                        anchors.horizontalCenter: parent.horizontalCenter
                        logoHeight: 18
                        showCaption: true
                    }
                }
            }
        }
    }
}
