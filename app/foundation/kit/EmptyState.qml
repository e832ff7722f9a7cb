import QtQuick
import Halcyne

// What an empty list shows.
Column {
    id: empty
    property string icon
    property string title
    property string subtitle
    topPadding: 40
    bottomPadding: 40
    spacing: 0

    IconBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        icon: empty.icon
        size: 72
    }
    SquareGap { size: 18 }
    Text {
        width: empty.width
        horizontalAlignment: Text.AlignHCenter
        text: empty.title
        font: Theme.titleLarge.font
        color: Theme.foreground
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    SquareGap { size: 6 }
    Text {
        width: empty.width
        horizontalAlignment: Text.AlignHCenter
        text: empty.subtitle
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
