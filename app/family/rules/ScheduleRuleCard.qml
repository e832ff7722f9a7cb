pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// One schedule: its name, its times, its days and what stays allowed. Every change goes
// to the rules controller with the schedule's index and id, which it checks.
Rectangle {
    id: card
    required property ChildRulesController rules
    required property int index
    required property string scheduleId
    required property string name
    required property bool bedtime
    required property string startText
    required property string endText
    required property var days
    required property string note

    objectName: "scheduleCard_" + index
    implicitHeight: column.implicitHeight + 28
    radius: 18
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.outlineVariant

    Column {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: 40
            RulesBadge {
                id: badge
                size: 34
                icon: card.bedtime ? "bedtime" : "school"
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: removeButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                font: KitRules.font(16, 600)
                color: Theme.foreground
                text: card.name
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            RulesIconButton {
                id: removeButton
                objectName: "removeSchedule"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "delete"
                tip: "Remove"
                onClicked: card.rules.removeSchedule(card.index, card.scheduleId)
            }
        }
        Flow {
            width: parent.width
            spacing: 4
            RulesTextButton {
                objectName: "scheduleStart"
                text: card.startText
                iconName: "clock"
                onClicked: card.rules.pickScheduleTime(card.index, "start")
            }
            RulesTextButton {
                objectName: "scheduleEnd"
                text: card.endText
                onClicked: card.rules.pickScheduleTime(card.index, "end")
            }
        }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: card.days
                delegate: RulesChip {
                    required property int index
                    required property var modelData
                    text: modelData.label
                    selected: modelData.selected
                    onClicked: card.rules.toggleScheduleDay(card.index, card.scheduleId, index)
                }
            }
        }
        ThemeText {
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: Theme.bodySmall
            font.pixelSize: 13
            color: Theme.mutedText
            text: card.note
        }
    }
}
