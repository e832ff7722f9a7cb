import QtQuick
import Halcyne

// One of the child's requests with its answer.
Item {
    id: row
    property string title
    property string answerLine
    property string answerKind // "approved", "denied", "expired" or "pending"

    implicitHeight: Math.max(badge.height, texts.implicitHeight)

    IconBadge {
        id: badge
        size: 38
        anchors.verticalCenter: parent.verticalCenter
        icon: row.answerKind === "approved" ? "lock_open"
            : row.answerKind === "denied" ? "close"
            : row.answerKind === "expired" ? "schedule" : "hourglass"
        tint: row.answerKind === "approved" ? "#14A37F"
            : row.answerKind === "denied" ? "#E5484D"
            : row.answerKind === "expired" ? Theme.mutedText : "#E9970C"
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "requestTitle"
            width: parent.width
            text: row.title
            font: KitRules.font(15, 600)
            color: Theme.foreground
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "requestAnswer"
            width: parent.width
            text: row.answerLine
            font: KitRules.font(13, 400)
            color: Theme.mutedText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
