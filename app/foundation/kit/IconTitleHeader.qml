import QtQuick
import Halcyne

// The head of sheets and dialogs.
Row {
    id: header
    property string icon
    property string title
    property string subtitle
    property var tint: undefined
    spacing: 14

    IconBadge {
        id: badge
        icon: header.icon
        size: 52
        tint: header.tint
        filled: true
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, header.width - badge.width - header.spacing)
        spacing: 3
        Text {
            width: parent.width
            text: header.title
            font: KitRules.resized(Theme.titleLarge.font, 20)
            color: Theme.foreground
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            width: parent.width
            text: header.subtitle
            font: KitRules.font(14, 400)
            color: Theme.mutedText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
