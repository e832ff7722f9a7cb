import QtQuick
import Halcyne

// One line of a device's "More" menu.
Rectangle {
    id: item
    property string icon
    property string text
    property color tint: Theme.foreground
    signal chosen

    width: parent ? parent.width : 220
    height: 42
    color: hover.hovered ? Theme.alpha(Theme.foreground, 0.06) : "transparent"
    Accessible.role: Accessible.MenuItem
    Accessible.name: item.text

    Row {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        DevicesIcon {
            width: 20; height: 20
            anchors.verticalCenter: parent.verticalCenter
            name: item.icon
            color: item.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            font: KitRules.font(14.5, 500)
            color: item.tint
            textFormat: Text.PlainText
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: item.chosen() }
}
