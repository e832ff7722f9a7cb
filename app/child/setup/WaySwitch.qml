import QtQuick
import Halcyne

// Delegates and inline components here reach their page's ids and controller,
// which qmllint cannot follow.
// qmllint disable unqualified

// A two-part segmented control, one part always selected: `first` (value false) and
// `second` (value true), each one line with an ellipsis and, when `showIcons`, an icon.
Rectangle {
    id: control

    property bool value: false
    property string first
    property string second
    property string firstIcon
    property string secondIcon
    property bool showIcons: true
    signal chosen(bool value)

    implicitHeight: 48
    radius: height / 2
    color: Theme.inputFill
    border.width: 1
    border.color: Theme.outlineVariant
    opacity: enabled ? 1 : 0.55

    Rectangle {
        // The selected part's pill, sliding between the two halves.
        x: 4 + (control.value ? (control.width - 8) / 2 : 0)
        y: 4
        width: (control.width - 8) / 2
        height: control.height - 8
        radius: height / 2
        color: Theme.segmentSelected
        Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    }
    Row {
        anchors.fill: parent
        anchors.margins: 4
        Repeater {
            model: 2
            delegate: Item {
                id: part
                required property int index
                readonly property bool isSecond: index === 1
                readonly property bool selected: control.value === isSecond
                objectName: isSecond ? "waySignIn" : "wayCode"
                width: (control.width - 8) / 2
                height: control.height - 8
                Accessible.role: Accessible.RadioButton
                Accessible.name: isSecond ? control.second : control.first
                Accessible.checked: selected
                Row {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, part.width - 16)
                    spacing: 8
                    KitIcon {
                        id: partIcon
                        visible: control.showIcons
                        width: 18
                        height: 18
                        anchors.verticalCenter: parent.verticalCenter
                        name: part.isSecond ? control.secondIcon : control.firstIcon
                        color: part.selected ? Theme.accent : Theme.mutedText
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, part.width - 16 - (partIcon.visible ? 26 : 0))
                        text: part.isSecond ? control.second : control.first
                        font: KitRules.font(14, 600)
                        color: part.selected ? Theme.foreground : Theme.mutedText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
                TapHandler {
                    enabled: control.enabled
                    onTapped: control.chosen(part.isSecond)
                }
                HoverHandler {
                    enabled: control.enabled
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
