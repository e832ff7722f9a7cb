import QtQuick
import Halcyne

// A large action tile of the child home: icon, title and a short line, the whole tile tappable.
PressableCard {
    id: tile
    property string icon
    property string title
    property string subtitle
    property bool highlighted: false

    borderRadius: 22
    implicitHeight: column.implicitHeight + 36

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Theme.surface
        border.width: 1
        border.color: tile.highlighted ? Theme.alpha(Theme.accent, 0.45) : Theme.outlineVariant
    }
    Column {
        id: column
        x: 18
        y: 18
        width: tile.width - 36
        spacing: 0
        Item {
            width: parent.width
            height: badge.height
            IconBadge {
                id: badge
                icon: tile.icon
                size: 46
                filled: tile.highlighted
            }
            KitIcon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "arrow_forward"
                color: Theme.mutedText
            }
        }
        SquareGap { size: 14 }
        FitWordsText {
            width: parent.width
            maxWidth: parent.width
            maxLines: 2
            text: tile.title
            baseFont: Theme.titleMedium.font
            color: Theme.foreground
        }
        Text {
            width: parent.width
            text: tile.subtitle
            font: KitRules.font(13, 400)
            color: Theme.mutedText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
