import QtQuick
import Halcyne

// "Other time": how long to allow. Closes with the chosen minutes (0: the rest of
// today, offered for unlocks only); a dismissal sends nothing.
Column {
    id: sheet

    property string kind: "time"
    property int startValue: 30

    spacing: 18
    topPadding: 22

    AnswerTimeChoice {
        id: choice
        kind: sheet.kind
        value: sheet.startValue
    }

    IconTitleHeader {
        width: parent.width
        icon: choice.icon
        title: choice.title
        subtitle: choice.subtitle
    }
    DurationChooser {
        objectName: "durationChooser"
        width: parent.width
        value: choice.value
        allowRestOfToday: choice.allowRestOfToday
        max: choice.maximum
        onChosen: (minutes) => choice.value = minutes
    }
    PageActionButton {
        id: confirm
        objectName: "confirmDuration"
        width: parent.width
        height: 52
        text: choice.confirmLabel
        onClicked: Presenters.popWith(confirm, choice.value)
    }
}
