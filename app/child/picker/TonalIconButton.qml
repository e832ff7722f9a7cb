import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A round icon button on a soft accent fill, with a tooltip and an optional dot badge
// at its top right. The tooltip is plain text.
AbstractButton {
    id: button

    property string iconName
    property string tooltip
    property bool showDot: false
    property color tint: Theme.accent

    implicitWidth: 44
    implicitHeight: 44
    hoverEnabled: true
    Accessible.name: tooltip

    contentItem: Item {
        KitIcon {
            anchors.centerIn: parent
            width: 22
            height: 22
            name: button.iconName
            color: button.tint
        }
    }
    background: Rectangle {
        radius: width / 2
        color: Theme.alpha(button.tint, button.down ? 0.24 : button.hovered ? 0.18 : 0.12)
        Rectangle {
            objectName: "dotBadge"
            visible: button.showDot
            width: 10
            height: 10
            radius: 5
            x: parent.width - width - 6
            y: 6
            color: "#E5484D"
            border.width: 2
            border.color: Theme.surface
        }
    }
    ToolTip {
        visible: button.hovered && button.tooltip !== ""
        delay: 500
        contentItem: Text {
            text: button.tooltip
            color: Theme.toastText
            font: KitRules.font(12, 500)
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 8
            color: Theme.toastBackground
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
