import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A round icon-only button with a plain-text tooltip.
AbstractButton {
    id: button
    property string iconName
    property string tip
    property color tint: Theme.mutedText

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    Accessible.name: tip

    contentItem: Item {
        RulesIcon {
            anchors.centerIn: parent
            width: 22
            height: 22
            name: button.iconName
            color: button.tint
        }
    }
    background: Rectangle {
        radius: width / 2
        color: button.down ? Theme.alpha(button.tint, 0.18) : button.hovered ? Theme.alpha(button.tint, 0.10) : "transparent"
    }
    ToolTip {
        visible: button.hovered && button.tip !== ""
        delay: 500
        contentItem: Text {
            text: button.tip
            textFormat: Text.PlainText
            color: Theme.toastText
            font: Theme.bodySmall.font
        }
        background: Rectangle { radius: 6; color: Theme.toastBackground }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
