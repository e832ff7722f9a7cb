pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The Family page's recent activity: one timeline row per event, with "Clear history"
// while there is something to clear, or a placeholder text.
SectionCard {
    id: card

    required property FamilyHomeController home

    title: "Recent activity"
    icon: "timeline"
    trailing: TonalIconButton {
        objectName: "clearHistoryButton"
        visible: card.home.hasRecent
        width: card.home.hasRecent ? 40 : 0
        height: 40
        iconName: "cleaning"
        tooltip: "Clear history"
        onClicked: card.home.clearHistory()
    }
    ThemeText {
        visible: !card.home.hasRecent
        width: parent.width
        text: "Nothing yet. Blocked sites and apps will show up here."
        color: Theme.mutedText
        wrapMode: Text.Wrap
    }
    Column {
        id: rows
        visible: card.home.hasRecent
        width: parent.width
        Repeater {
            model: card.home.events
            delegate: ActivityEventRow {
                width: rows.width
            }
        }
    }
}
