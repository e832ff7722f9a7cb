import QtQuick
import Halcyne

// A filter of the devices page: a pill with an optional avatar, a label and a count;
// the selected one on the brand gradient.
PressableCard {
    id: chip
    property string label
    property string avatarName
    property int count: 0
    property bool selected: false

    borderRadius: height / 2
    implicitWidth: pill.width
    implicitHeight: pill.height

    Rectangle {
        id: pill
        width: row.implicitWidth + 24
        height: 40
        radius: height / 2
        color: Theme.surface
        border.width: chip.selected ? 0 : 1
        border.color: Theme.raisedSurface
        gradient: chip.selected ? brand : null
        Gradient {
            id: brand
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#5B34E0" }
            GradientStop { position: 0.55; color: "#B03FD9" }
            GradientStop { position: 1; color: "#FF7A6B" }
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            LetterAvatar {
                visible: chip.avatarName !== ""
                anchors.verticalCenter: parent.verticalCenter
                name: chip.avatarName
                size: 26
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                font: KitRules.font(14, 600)
                color: chip.selected ? "white" : Theme.foreground
                textFormat: Text.PlainText
                Behavior on color { ColorAnimation { duration: 260 } }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(22, countText.implicitWidth + 12)
                height: 22
                radius: 11
                color: chip.selected ? Qt.rgba(1, 1, 1, 0.22) : Theme.alpha(Theme.mutedText, 0.12)
                Text {
                    id: countText
                    anchors.centerIn: parent
                    text: String(chip.count)
                    font: KitRules.font(12, 700)
                    color: chip.selected ? "white" : Theme.mutedText
                }
            }
        }
    }
}
