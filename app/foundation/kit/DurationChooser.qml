pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Halcyne

// Chips for preset durations, "Rest of today" and "Custom", with a stepper for a custom
// value. The owner keeps the value: it receives every choice through `chosen` and sets
// `value` to it.
Column {
    id: chooser
    property int value: 30
    property var presets: [15, 30, 60, 120]
    property bool allowRestOfToday: false
    property int min: 5
    property int max: 240
    property bool custom: false
    readonly property var options: KitRules.chooserOptions(presets, allowRestOfToday)
    readonly property int columns: KitRules.chooserColumns(width, options.length)
    readonly property real chipWidth: Math.floor(KitRules.chooserChipWidth(width, columns))
    signal chosen(int minutes)

    spacing: 0

    function pick(option) {
        if (option.custom) {
            custom = true
            const start = KitRules.chooserCustomPick(value, min, max)
            if (start >= 0)
                chosen(start)
        } else {
            custom = false
            chosen(option.value)
        }
    }
    function step(more) {
        if (more ? !KitRules.stepperCanMore(value, max) : !KitRules.stepperCanLess(value, min))
            return
        chosen(KitRules.stepperStep(value, more, max))
    }

    Component.onCompleted: {
        custom = KitRules.chooserStartsCustom(value, presets, allowRestOfToday)
        // A stepper that opens on nothing shows 45; hand the owner that same value.
        if (custom) {
            const start = KitRules.chooserCustomPick(value, min, max)
            if (start >= 0)
                chosen(start)
        }
    }

    Flow {
        objectName: "chips"
        width: chooser.width
        spacing: 8
        Repeater {
            model: chooser.options
            SelectablePill {
                required property var modelData
                objectName: "chip_" + modelData.label
                width: chooser.chipWidth
                label: modelData.label
                selected: modelData.custom ? chooser.custom : (!chooser.custom && chooser.value === modelData.value)
                onTapped: chooser.pick(modelData)
            }
        }
    }
    Item {
        id: stepperBox
        width: chooser.width
        height: chooser.custom ? panel.height + 12 : 0
        clip: true
        Behavior on height {
            NumberAnimation { duration: 220; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
        }
        Rectangle {
            id: panel
            objectName: "stepper"
            y: 12
            width: parent.width
            height: stepperRow.implicitHeight + 16
            radius: 18
            color: Theme.cardSurface
            visible: stepperBox.height > 0

            Item {
                id: stepperRow
                x: 8
                y: 8
                width: parent.width - 16
                implicitHeight: Math.max(44, readout.implicitHeight)
                height: implicitHeight

                component StepButton: Rectangle {
                    id: stepButton
                    property string icon
                    property string tip
                    property bool active: true
                    signal activated()
                    width: 44
                    height: 44
                    radius: 22
                    color: Theme.alpha(Theme.accent, active ? (Theme.dark ? 0.22 : 0.12) : 0.05)
                    opacity: active ? 1 : 0.45
                    Accessible.role: Accessible.Button
                    Accessible.name: tip
                    KitIcon {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        name: stepButton.icon
                        color: Theme.accent
                    }
                    HoverHandler { id: stepHover; enabled: stepButton.active; cursorShape: Qt.PointingHandCursor }
                    TapHandler { enabled: stepButton.active; onTapped: stepButton.activated() }
                    ToolTip.visible: stepHover.hovered
                    ToolTip.text: tip
                    ToolTip.delay: 500
                }

                StepButton {
                    objectName: "less"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "remove"
                    tip: "Less"
                    active: KitRules.stepperCanLess(chooser.value, chooser.min)
                    onActivated: chooser.step(false)
                }
                Column {
                    id: readout
                    anchors.centerIn: parent
                    Text {
                        objectName: "stepperValue"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: KitRules.stepperLabel(chooser.value)
                        font: KitRules.font(22, 700, -0.4, true)
                        color: Theme.foreground
                        textFormat: Text.PlainText
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: KitRules.stepperLimitLabel(chooser.max)
                        font: KitRules.font(12.5, 400)
                        color: Theme.mutedText
                        textFormat: Text.PlainText
                    }
                }
                StepButton {
                    objectName: "more"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "add"
                    tip: "More"
                    active: KitRules.stepperCanMore(chooser.value, chooser.max)
                    onActivated: chooser.step(true)
                }
            }
        }
    }
}
