import QtQuick
import Halcyne

// A small coloured label in a pill.
Rectangle {
    id: pill
    property string label
    property color tint: Theme.accent
    property string icon
    implicitHeight: Math.max(24, labelText.implicitHeight + 8)
    readonly property real iconSpace: icon !== "" ? 19 : 0
    implicitWidth: labelText.implicitWidth + iconSpace + 20
    radius: 99
    color: Theme.alpha(tint, Theme.dark ? 0.20 : 0.11)
    border.width: 1
    border.color: Theme.alpha(tint, 0.22)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        KitIcon {
            visible: pill.icon !== ""
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            name: pill.icon
            color: pill.tint
        }
        Text {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, pill.width - 20 - pill.iconSpace))
            text: pill.label
            color: pill.tint
            font: KitRules.font(12.5, 600)
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
    }
}
