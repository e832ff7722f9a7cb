import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A text button in the accent colour with an optional leading icon, for secondary
// actions (Cancel, "Add child"). The label is plain text.
AbstractButton {
    id: button

    property string label
    property string iconName
    property color tint: Theme.accent

    text: label
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    hoverEnabled: true
    Accessible.name: label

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
            text: button.label
            font: KitRules.font(14, 600)
            color: button.tint
            textFormat: Text.PlainText
        }
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.alpha(button.tint, button.down ? 0.16 : button.hovered ? 0.08 : 0)
    }
    opacity: enabled ? 1 : 0.45
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
