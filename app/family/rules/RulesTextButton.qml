import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A flat button in the accent colour, with an optional icon before its label.
AbstractButton {
    id: button
    property string iconName
    property color tint: Theme.accent

    padding: 8
    leftPadding: 10
    rightPadding: 12
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45

    contentItem: Row {
        spacing: 6
        RulesIcon {
            visible: button.iconName !== ""
            width: 18
            height: 18
            name: button.iconName
            color: button.tint
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: Theme.labelLarge.font
            color: button.tint
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        radius: height / 2
        color: button.down ? Theme.alpha(button.tint, 0.16) : button.hovered ? Theme.alpha(button.tint, 0.08) : "transparent"
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
