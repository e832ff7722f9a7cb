import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A button of the pages: "filled" (accent), "outlined" or "text", with an optional
// icon. `tint` and `fill` override the colours (for buttons on the brand gradient).
AbstractButton {
    id: button

    property string kind: "filled"
    property string iconName
    property color tint: kind === "filled" ? "white" : Theme.accent
    property color fill: Theme.filledButton
    property color borderColor: Theme.outline
    property real iconSize: 18

    leftPadding: kind === "text" ? 12 : 18
    rightPadding: kind === "text" ? 12 : 18
    topPadding: 11
    bottomPadding: 11
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    Accessible.name: button.text

    // No ids inside: the control defers building its content item.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Row {
            anchors.centerIn: parent
            spacing: 8
            KitIcon {
                visible: button.iconName !== ""
                width: button.iconSize
                height: button.iconSize
                anchors.verticalCenter: parent.verticalCenter
                name: button.iconName
                color: button.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: KitRules.font(14.5, 600)
                color: button.tint
                textFormat: Text.PlainText
            }
        }
    }
    background: Rectangle {
        implicitHeight: 42
        radius: height / 2
        color: button.kind === "filled"
               ? (button.down ? Qt.darker(button.fill, 1.12) : button.hovered ? Qt.lighter(button.fill, 1.06) : button.fill)
               : (button.hovered ? Theme.alpha(button.tint, 0.08) : "transparent")
        border.width: button.kind === "outlined" ? 1 : 0
        border.color: button.borderColor
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
