pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The Time tab: the daily allowance per weekday and the schedules.
Column {
    id: section
    required property ChildRulesController rules
    width: parent ? parent.width : 600
    spacing: 16

    SectionCard {
        width: parent.width
        title: "Daily screen time"
        icon: "timer"
        Column {
            width: parent.width
            Repeater {
                model: section.rules.daily
                delegate: RulesRow {
                    id: dayRow
                    required property int index
                    required property string label
                    required property string valueText
                    objectName: "dailyRow_" + index
                    title: label
                    tappable: true
                    onTapped: section.rules.pickDailyMinutes(dayRow.index)
                    Rectangle {
                        width: pill.implicitWidth + 24
                        height: 32
                        radius: 16
                        color: Theme.cardSurface
                        border.width: 1
                        border.color: Theme.outlineVariant
                        Row {
                            id: pill
                            anchors.centerIn: parent
                            spacing: 6
                            ThemeText {
                                anchors.verticalCenter: parent.verticalCenter
                                textStyle: Theme.labelLarge
                                text: dayRow.valueText
                            }
                            RulesIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                name: "edit"
                                color: Theme.mutedText
                            }
                        }
                    }
                }
            }
        }
    }

    SectionCard {
        width: parent.width
        title: "Schedules"
        icon: "schedule"
        trailing: RulesTextButton {
            objectName: "addScheduleButton"
            text: "Add"
            iconName: "add"
            onClicked: section.rules.addHomeworkSchedule()
        }
        Column {
            width: parent.width
            spacing: 12
            ThemeText {
                visible: section.rules.schedules.count === 0
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.mutedText
                text: "No schedules yet. Add one for homework or bedtime."
            }
            Repeater {
                model: section.rules.schedules
                delegate: ScheduleRuleCard {
                    rules: section.rules
                    width: parent.width
                }
            }
        }
    }
}
