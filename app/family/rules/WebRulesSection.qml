pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The Websites tab: the note for iPhone and iPad, the website categories, SafeSearch
// and YouTube, and the lists of sites always blocked or always allowed.
Column {
    id: section
    required property ChildRulesController rules
    width: parent ? parent.width : 600
    spacing: 16

    SectionCard {
        objectName: "screenTimeNote"
        visible: section.rules.childHasIosDevice && section.rules.screenTimeGaps.length > 0
        width: parent.width
        title: "On iPhone and iPad"
        icon: "devices"
        Column {
            width: parent.width
            spacing: 8
            ThemeText {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.mutedText
                text: "Apple's Screen Time blocks adult sites and up to 25 sites from your list. These settings don't apply on iPhone or iPad:"
            }
            Repeater {
                model: section.rules.screenTimeGaps
                delegate: Row {
                    id: gap
                    required property string modelData
                    spacing: 8
                    RulesIcon {
                        width: 16
                        height: 16
                        name: "remove_circle"
                        color: "#E9970C"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ThemeText {
                        color: Theme.mutedText
                        text: gap.modelData
                    }
                }
            }
            ThemeText {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.mutedText
                text: "To cover them, block the apps themselves (YouTube, the Google app, social apps) on the iPhone: Halcyne > Parent > Choose apps > Always blocked."
            }
        }
    }

    SectionCard {
        width: parent.width
        title: "Website categories"
        icon: "shield"
        Column {
            width: parent.width
            RulesRow {
                icon: "lock"
                title: "Malware and phishing"
                subtitle: "Always blocked"
            }
            Repeater {
                model: section.rules.webCategories
                delegate: RulesRow {
                    id: categoryRow
                    required property int index
                    required property string label
                    required property bool blocked
                    required subtitle
                    objectName: "webCategory_" + index
                    title: label
                    RulesSwitch {
                        on: categoryRow.blocked
                        onSwitched: (on) => section.rules.setWebCategoryBlocked(categoryRow.index, on)
                    }
                }
            }
            RulesRow {
                title: "Unknown websites"
                subtitle: "Sites no list knows yet. Blocking them suits young children; allow the ones you trust below."
                RulesSwitch {
                    objectName: "unknownSwitch"
                    on: section.rules.unknownBlocked
                    onSwitched: (on) => section.rules.setUnknownBlocked(on)
                }
            }
        }
    }

    SectionCard {
        width: parent.width
        title: "Search and video"
        icon: "signal"
        Column {
            width: parent.width
            RulesRow {
                title: "SafeSearch"
                subtitle: "Google, Bing and DuckDuckGo hide explicit results"
                RulesSwitch {
                    objectName: "safeSearchSwitch"
                    on: section.rules.safeSearch
                    onSwitched: (on) => section.rules.setSafeSearch(on)
                }
            }
            RulesRow {
                title: "YouTube Restricted Mode"
                RulesDropDown {
                    objectName: "youtubeMode"
                    model: ["Off", "Moderate", "Strict"]
                    currentIndex: section.rules.youtubeIndex
                    onChosen: (choice) => section.rules.setYoutubeIndex(choice)
                }
            }
        }
    }

    SiteListEditor {
        objectName: "blockedSites"
        width: parent.width
        rules: section.rules
        list: "block"
        title: "Always blocked"
        hint: "e.g. example-games.com"
        sites: section.rules.blockedSites
    }
    SiteListEditor {
        objectName: "allowedSites"
        width: parent.width
        rules: section.rules
        list: "allow"
        title: "Always allowed"
        hint: "e.g. khanacademy.org"
        sites: section.rules.allowedSites
    }
}
