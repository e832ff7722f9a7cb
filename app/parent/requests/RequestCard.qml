import QtQuick
import Halcyne

// One request: who asked and when, what for, its status, and for a waiting request the
// three answers. Its buttons stay disabled from the first click until the answer ends.
PageCard {
    id: card

    required property RequestsPageController controller
    required property string requestId
    required property bool waiting
    required property bool locked
    required property string childName
    required property string createdText
    required property string kindIcon
    required property string title
    required property string detail
    required property string message
    required property string statusText
    required property string statusTone
    required property string statusIcon
    required property string approveLabel
    required property string approveIcon

    objectName: "requestCard_" + requestId
    padding: 18

    LetterAvatar {
        id: avatar
        size: 46
        name: card.childName
    }
    Column {
        id: body
        x: avatar.width + 14
        width: parent.width - x
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(nameBlock.implicitHeight, pill.height)
            Column {
                id: nameBlock
                anchors.left: parent.left
                anchors.right: pill.left
                anchors.rightMargin: 10
                ThemeText {
                    objectName: "childName"
                    width: parent.width
                    text: card.childName
                    font: KitRules.font(16, 700)
                    color: Theme.foreground
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                ThemeText {
                    width: parent.width
                    text: card.createdText
                    textStyle: Theme.bodySmall
                    color: Theme.mutedText
                }
            }
            StatusPill {
                id: pill
                objectName: "statusPill"
                anchors.right: parent.right
                width: Math.min(implicitWidth, body.width * 0.7)
                label: card.statusText
                icon: card.statusIcon
                tint: card.statusTone === "success" ? "#14A37F"
                    : card.statusTone === "waiting" ? "#E9970C" : Theme.mutedText
            }
        }

        // The speech bubble: every corner round but the one nearest the avatar.
        Item {
            width: parent.width
            height: bubble.implicitHeight + 28
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: Theme.cardSurface
            }
            Rectangle {
                width: 18
                height: 18
                radius: 4
                color: Theme.cardSurface
            }
            Row {
                id: bubble
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 12
                IconBadge {
                    size: 38
                    icon: card.kindIcon
                }
                Column {
                    width: parent.width - 50
                    spacing: 3
                    ThemeText {
                        objectName: "requestTitle"
                        width: parent.width
                        text: card.title
                        font: KitRules.font(15, 700)
                        color: Theme.foreground
                        wrapMode: Text.Wrap
                    }
                    ThemeText {
                        width: parent.width
                        text: card.detail
                        textStyle: Theme.bodyMedium
                        color: Theme.mutedText
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "requestMessage"
                        visible: card.message !== ""
                        topPadding: 4
                        width: parent.width
                        text: "\u201C" + card.message + "\u201D"
                        font.family: Theme.bodyMedium.font.family
                        font.pixelSize: 14
                        font.italic: true
                        color: Theme.foreground
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        Flow {
            visible: card.waiting
            width: parent.width
            spacing: 8
            PageActionButton {
                objectName: "approveButton"
                kind: "filled"
                iconName: card.approveIcon
                text: card.approveLabel
                enabled: !card.locked
                onClicked: card.controller.approve(card.requestId)
            }
            PageActionButton {
                objectName: "otherTimeButton"
                kind: "outlined"
                iconName: "tune"
                text: "Other time"
                enabled: !card.locked
                onClicked: card.controller.chooseOtherTime(card.requestId)
            }
            PageActionButton {
                objectName: "declineButton"
                kind: "text"
                text: "Decline"
                enabled: !card.locked
                onClicked: card.controller.decline(card.requestId)
            }
        }
    }
}
