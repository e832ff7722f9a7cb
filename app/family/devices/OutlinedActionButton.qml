import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// An outlined stadium button with an icon and a label; `tint` colours both (the
// accent by default, red for a destructive action). `filled` fills it instead.
AbstractButton {
    id: button

    property string iconName
    property color tint: Theme.accent
    property bool filled: false
    property bool outlined: true

    leftPadding: 18
    rightPadding: 20
    topPadding: 11
    bottomPadding: 11
    hoverEnabled: true
    font: KitRules.font(14.5, 600)

    contentItem: Item {
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
        Row {
            anchors.centerIn: parent
            spacing: 8
            DevicesIcon {
                visible: button.iconName !== ""
                width: 18; height: 18
                anchors.verticalCenter: parent.verticalCenter
                name: button.iconName
                color: button.filled ? "white" : button.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: button.filled ? "white" : button.tint
                textFormat: Text.PlainText
            }
        }
    }
    background: Rectangle {
        implicitHeight: 42
        radius: height / 2
        color: button.filled ? (button.down ? Qt.darker(button.tint, 1.12) : button.tint)
             : button.hovered ? Theme.alpha(button.tint, 0.08) : "transparent"
        border.width: button.outlined && !button.filled ? 1.2 : 0
        border.color: Theme.alpha(button.tint, 0.55)
    }
    opacity: enabled ? 1 : 0.5
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
