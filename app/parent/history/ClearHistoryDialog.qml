pragma ComponentBehavior: Bound

import QtQuick
import Halcyne

// The clear-history sheet: for whom (when the family has two children or more) and
// what to clear. It closes with {"kinds", "childId"}; a dismissal gives nothing.
Column {
    id: dialog

    property var preselectedKinds: []
    property var familyChildren: []

    spacing: 0
    topPadding: 12

    ClearHistoryController {
        id: ctl
        preselectedKinds: dialog.preselectedKinds
        familyChildren: dialog.familyChildren
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 4
        radius: 2
        color: Theme.raisedSurface
    }
    SquareGap { size: 18 }

    Row {
        width: dialog.width
        spacing: 14
        ParentIconBadge {
            id: headBadge
            icon: "cleaning"
            size: 52
            filled: true
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: dialog.width - headBadge.width - 14
            spacing: 3
            Text {
                width: parent.width
                text: "Clear history"
                font: KitRules.resized(Theme.titleLarge.font, 20)
                color: Theme.foreground
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                text: "Choose what to remove. Rules, devices and your children's settings aren't touched."
                font: KitRules.font(14, 400)
                color: Theme.mutedText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
    SquareGap { size: 22 }

    // For whom.
    Column {
        visible: ctl.showsChildChoice
        width: dialog.width
        CaptionText { text: "For" }
        Flow {
            width: parent.width
            spacing: 8
            SelectablePill {
                objectName: "allChildrenChip"
                label: "All children"
                selected: ctl.allChildren
                onTapped: ctl.chooseChild("")
            }
            Repeater {
                model: ctl.childChoices
                delegate: SelectablePill {
                    required property string childId
                    required property string name
                    required property bool chosen
                    required property int index
                    objectName: "childChip" + index
                    label: name
                    selected: chosen
                    onTapped: ctl.chooseChild(childId)
                }
            }
        }
        SquareGap { size: 20 }
    }

    CaptionText { text: "What to clear" }
    Column {
        width: dialog.width
        spacing: 10
        Repeater {
            model: ctl.kindOptions
            delegate: Rectangle {
                id: option
                required property string kind
                required property string icon
                required property string title
                required property string subtitle
                required property bool chosen
                objectName: "kind_" + kind
                width: dialog.width
                height: optionRow.implicitHeight + 24
                radius: 16
                color: chosen ? Theme.alpha(Theme.accent, (Theme.dark ? 36 : 15) / 255)
                                : Theme.surface
                border.width: 1
                border.color: chosen ? Theme.alpha(Theme.accent, 115 / 255) : Theme.raisedSurface
                Behavior on color { ColorAnimation { duration: 200 } }
                Behavior on border.color { ColorAnimation { duration: 200 } }
                Accessible.role: Accessible.CheckBox
                Accessible.name: title
                Accessible.checked: chosen

                Row {
                    id: optionRow
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 28
                    spacing: 12
                    ParentIconBadge {
                        id: kindBadge
                        icon: option.icon
                        size: 38
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - kindBadge.width - box.width - 24
                        spacing: 2
                        Text {
                            width: parent.width
                            text: option.title
                            font: KitRules.font(15, 600)
                            color: Theme.foreground
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                        Text {
                            width: parent.width
                            text: option.subtitle
                            font: KitRules.font(13, 400)
                            color: Theme.mutedText
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }
                    Rectangle {
                        id: box
                        objectName: "checkBox"
                        width: 22
                        height: 22
                        radius: 6
                        anchors.verticalCenter: parent.verticalCenter
                        color: option.chosen ? Theme.accent : "transparent"
                        border.width: option.chosen ? 0 : 2
                        border.color: Theme.alpha(Theme.foreground, 0.45)
                        ParentIcon {
                            visible: option.chosen
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            name: "check"
                            color: "white"
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: ctl.toggleKind(option.kind)
                }
            }
        }
    }
    SquareGap { size: 16 }

    Text {
        width: dialog.width
        horizontalAlignment: Text.AlignHCenter
        text: "This can't be undone."
        font: KitRules.font(13, 400)
        color: Theme.mutedText
        textFormat: Text.PlainText
    }
    SquareGap { size: 14 }

    Rectangle {
        id: confirm
        objectName: "confirmClearButton"
        width: dialog.width
        height: 52
        radius: 16
        color: "#E5484D"
        opacity: ctl.canConfirm ? (confirmMouse.pressed ? 0.85 : 1) : 0.45
        Accessible.role: Accessible.Button
        Accessible.name: ctl.confirmLabel
        Row {
            anchors.centerIn: parent
            spacing: 8
            ParentIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "delete_sweep"
                color: "white"
            }
            Text {
                objectName: "confirmLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: ctl.confirmLabel
                font: KitRules.font(15, 700)
                color: "white"
                textFormat: Text.PlainText
            }
        }
        MouseArea {
            id: confirmMouse
            anchors.fill: parent
            enabled: ctl.canConfirm
            cursorShape: Qt.PointingHandCursor
            onClicked: dialog.confirmChoice()
        }
    }

    function confirmChoice() {
        if (ctl.canConfirm)
            Presenters.popWith(dialog, ctl.result());
    }
}
