import QtQuick
import Halcyne

// One half of the way switch: its label and, when `showIcon`, its icon, one line with
// an ellipsis. A tap asks for this part; the switch decides.
Item {
    id: part

    required property string label
    required property string iconName
    required property bool selected
    required property bool showIcon
    signal tapped()

    Accessible.role: Accessible.RadioButton
    Accessible.name: part.label
    Accessible.checked: part.selected

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, part.width - 16)
        spacing: 8
        KitIcon {
            id: partIcon
            visible: part.showIcon
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            name: part.iconName
            color: part.selected ? Theme.accent : Theme.mutedText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, part.width - 16 - (partIcon.visible ? 26 : 0))
            text: part.label
            font: KitRules.font(14, 600)
            color: part.selected ? Theme.foreground : Theme.mutedText
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
    }
    TapHandler {
        enabled: part.enabled
        onTapped: part.tapped()
    }
    HoverHandler {
        enabled: part.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
