pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// "Add a child": a name, an age group and a protection level, edited in the flow's
// AddChildForm. Closes with true ("Add child"), false ("Cancel") or nothing (a tap
// outside).
Rectangle {
    id: dialog

    required property AddChildForm form

    objectName: "addChildDialog"

    width: Math.min(400 + 48, (parent ? parent.width : 480) - 40)
    implicitHeight: column.implicitHeight + 48
    height: implicitHeight
    radius: Theme.dialogRadius
    color: Theme.surface

    Column {
        id: column
        x: 24
        y: 24
        width: dialog.width - 48
        spacing: 0

        IconBadge {
            icon: "person_add"
            size: 52
        }
        SquareGap { size: 14 }
        ThemeText {
            width: parent.width
            text: "Add a child"
            textStyle: Theme.dialogTitle
        }
        SquareGap { size: 18 }
        CaptionedField {
            objectName: "childNameField"
            width: parent.width
            label: "First name or nickname"
            text: dialog.form.name
            onEdited: (text) => dialog.form.name = text
            Component.onCompleted: input.forceActiveFocus()
        }
        SquareGap { size: 14 }
        Text {
            text: "Age group"
            font: KitRules.font(13, 600)
            color: Theme.mutedText
            textFormat: Text.PlainText
        }
        SquareGap { size: 6 }
        ComboBox {
            id: ageGroup
            objectName: "ageGroupBox"
            width: parent.width
            model: dialog.form.ageGroups
            textRole: "label"
            valueRole: "value"
            currentIndex: dialog.form.ageGroupIndex
            font: Theme.bodyLarge.font
            onActivated: (index) => dialog.form.ageBand = ageGroup.valueAt(index)
            contentItem: Text {
                leftPadding: 14
                verticalAlignment: Text.AlignVCenter
                text: ageGroup.displayText
                font: ageGroup.font
                color: Theme.foreground
                textFormat: Text.PlainText
            }
            indicator: KitIcon {
                x: ageGroup.width - width - 14
                y: (ageGroup.height - height) / 2
                width: 18
                height: 18
                name: "chevron_right"
                rotation: 90
                color: Theme.mutedText
            }
            background: Rectangle {
                implicitHeight: 50
                radius: Theme.inputRadius
                color: Theme.inputFill
                border.width: ageGroup.activeFocus ? 1.8 : 1
                border.color: ageGroup.activeFocus ? Theme.primary : Theme.outlineVariant
            }
            delegate: ItemDelegate {
                id: option
                required property int index
                required property var modelData
                width: ageGroup.width
                highlighted: ageGroup.highlightedIndex === index
                contentItem: Text {
                    text: option.modelData.label
                    font: ageGroup.font
                    color: Theme.foreground
                    textFormat: Text.PlainText
                }
                background: Rectangle {
                    color: option.highlighted ? Theme.alpha(Theme.accent, 0.12) : "transparent"
                }
            }
            popup.background: Rectangle {
                radius: 12
                color: Theme.surface
                border.width: 1
                border.color: Theme.outlineVariant
            }
        }
        SquareGap { size: 14 }
        Rectangle {
            // The level: one segment always selected.
            objectName: "levelChoice"
            width: parent.width
            height: 46
            radius: height / 2
            color: Theme.inputFill
            border.width: 1
            border.color: Theme.outlineVariant
            Row {
                anchors.fill: parent
                anchors.margins: 4
                Repeater {
                    model: dialog.form.levels
                    delegate: Rectangle {
                        id: segment
                        required property var modelData
                        readonly property bool selected: dialog.form.level === modelData.value
                        objectName: "level_" + modelData.value
                        width: (dialog.width - 48 - 8) / 3
                        height: parent.height
                        radius: height / 2
                        color: selected ? Theme.segmentSelected : "transparent"
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.label
                        Accessible.checked: selected
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            KitIcon {
                                visible: segment.selected
                                width: 16
                                height: 16
                                anchors.verticalCenter: parent.verticalCenter
                                name: "check"
                                color: Theme.accent
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: segment.modelData.label
                                font: KitRules.font(14, 600)
                                color: segment.selected ? Theme.foreground : Theme.mutedText
                                textFormat: Text.PlainText
                            }
                        }
                        TapHandler { onTapped: dialog.form.level = segment.modelData.value }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }
        SquareGap { size: 14 }
        ThemeText {
            width: parent.width
            text: "You can change every rule afterwards."
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
        SquareGap { size: 20 }
        Row {
            anchors.right: parent.right
            spacing: 8
            TextIconButton {
                objectName: "addChildCancel"
                label: "Cancel"
                anchors.verticalCenter: parent.verticalCenter
                onClicked: Presenters.popWithFalse(dialog)
            }
            FilledButton {
                objectName: "addChildConfirm"
                text: "Add child"
                onClicked: Presenters.popWithTrue(dialog)
            }
        }
    }
}
