import QtQuick
import Halcyne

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
        WaySwitchPart {
            objectName: "wayCode"
            width: (control.width - 8) / 2
            height: control.height - 8
            label: control.first
            iconName: control.firstIcon
            selected: !control.value
            showIcon: control.showIcons
            onTapped: control.chosen(false)
        }
        WaySwitchPart {
            objectName: "waySignIn"
            width: (control.width - 8) / 2
            height: control.height - 8
            label: control.second
            iconName: control.secondIcon
            selected: control.value
            showIcon: control.showIcons
            onTapped: control.chosen(true)
        }
    }
}
