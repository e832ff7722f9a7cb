import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// One destination of the side rail: icon and label (icon alone with a tooltip when
// compact), white on the selection indicator, dimmed unless hovered otherwise.
Item {
    id: item

    property string label
    property string icon
    property bool selected: false
    property bool compact: false
    readonly property bool hovered: mouse.containsMouse
    signal tapped

    height: 50
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected

    readonly property color tint: selected ? "white"
                                           : Theme.alpha(Theme.foreground, hovered ? 1 : 0.72)

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: !item.selected && item.hovered ? Theme.alpha(Theme.foreground, 0.06) : "transparent"
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    ParentIcon {
        id: glyph
        width: 22
        height: 22
        anchors.verticalCenter: parent.verticalCenter
        x: item.compact ? (item.width - width) / 2 : 14 + (item.hovered && !item.selected ? 0.12 * width : 0)
        name: item.selected ? item.icon + "_filled" : item.icon
        color: item.tint
        Behavior on color { ColorAnimation { duration: 240 } }
        Behavior on x { NumberAnimation { duration: 200 } }
    }
    Text {
        visible: !item.compact
        anchors.verticalCenter: parent.verticalCenter
        x: 14 + 22 + 14
        width: Math.max(0, item.width - x - 14)
        text: item.label
        font: KitRules.font(15, 600)
        color: item.tint
        elide: Text.ElideNone
        clip: true
        maximumLineCount: 1
        textFormat: Text.PlainText
        Behavior on color { ColorAnimation { duration: 240 } }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.tapped()
    }

    ToolTip {
        visible: item.compact && item.hovered
        delay: 500
        text: item.label
        contentItem: Text {
            text: item.label
            font: KitRules.font(12.5, 500)
            color: Theme.toastText
            textFormat: Text.PlainText
        }
        background: Rectangle { radius: 8; color: Theme.toastBackground }
    }
}
