import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A compact button on a light tint of the accent, with an optional leading icon.
AbstractButton {
    id: button
    property string iconName
    property color tint: Theme.accent

    leftPadding: iconName !== "" ? 12 : 16
    rightPadding: 16
    topPadding: 9
    bottomPadding: 9
    hoverEnabled: true
    font: KitRules.font(14, 600)
    Accessible.name: text

    contentItem: Row {
        spacing: 6
        KitIcon {
            visible: button.iconName !== ""
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            color: button.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: button.font
            color: button.tint
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        implicitHeight: 38
        radius: height / 2
        color: Theme.alpha(button.tint, button.down ? 0.26 : button.hovered ? 0.20 : (Theme.dark ? 0.16 : 0.10))
        opacity: button.enabled ? 1 : 0.5
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
