import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A check-box tile with the box in front and the text wrapping beside it, without an
// extra inset.
CheckBox {
    id: tile

    padding: 0
    spacing: 12
    hoverEnabled: true
    Accessible.name: tile.text

    indicator: Rectangle {
        x: 0
        y: 2
        implicitWidth: 22
        implicitHeight: 22
        radius: 6
        color: tile.checked ? Theme.accent : "transparent"
        border.width: tile.checked ? 0 : 1.6
        border.color: tile.hovered ? Theme.accent : Theme.mutedText
        KitIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            visible: tile.checked
            name: "check"
            color: "white"
        }
    }
    contentItem: Text {
        leftPadding: tile.indicator.width + tile.spacing
        text: tile.text
        color: Theme.foreground
        font: KitRules.font(13.5, 400)
        lineHeight: 1.15
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
