import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A round icon button with a plain-text tooltip.
Item {
    id: button

    property string icon
    property string tooltip
    property real size: 40
    property real iconSize: 22
    property color iconColor: Theme.alpha(Theme.foreground, 0.8)
    readonly property bool hovered: mouse.containsMouse
    signal clicked

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Button
    Accessible.name: tooltip

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.hovered ? Theme.alpha(Theme.foreground, 0.08) : "transparent"
        Behavior on color { ColorAnimation { duration: 140 } }
    }
    ParentIcon {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize
        name: button.icon
        color: button.iconColor
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    ToolTip {
        visible: button.hovered && button.tooltip !== ""
        delay: 500
        text: button.tooltip
        contentItem: Text {
            text: button.tooltip
            font: KitRules.font(12.5, 500)
            color: Theme.toastText
            textFormat: Text.PlainText
        }
        background: Rectangle { radius: 8; color: Theme.toastBackground }
    }
}
