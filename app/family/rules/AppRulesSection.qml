pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The Apps tab: a mode and a daily limit per app category, and rules for single apps
// picked from the catalogue.
Column {
    id: section
    required property ChildRulesController rules
    width: parent ? parent.width : 600
    spacing: 16

    SectionCard {
        width: parent.width
        title: "App categories"
        icon: "apps"
        Column {
            width: parent.width
            Repeater {
                model: section.rules.appCategories
                delegate: RulesRow {
                    id: categoryRow
                    required property int index
                    required property string label
                    required property string mode
                    required property int modeIndex
                    objectName: "appCategory_" + index
                    required subtitle
                    title: label
                    tappable: mode === "limit"
                    onTapped: section.rules.pickCategoryMinutes(categoryRow.index)
                    RulesDropDown {
                        model: ["Allowed", "Time limit", "Blocked"]
                        currentIndex: categoryRow.modeIndex
                        onChosen: (choice) => section.rules.setAppCategoryMode(categoryRow.index,
                                                                              ["allow", "limit", "block"][choice])
                    }
                }
            }
        }
    }

    SectionCard {
        width: parent.width
        title: "Rules for single apps"
        icon: "block"
        trailing: RulesTextButton {
            objectName: "addAppRuleButton"
            text: "Add"
            iconName: "add"
            onClicked: section.rules.addAppRuleFromCatalog()
        }
        Column {
            width: parent.width
            ThemeText {
                visible: section.rules.appRules.count === 0
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.mutedText
                text: "Block, limit or always allow one app. On iPhone and iPad, choose apps on the child's device in Halcyne."
            }
            Repeater {
                model: section.rules.appRules
                delegate: RulesRow {
                    id: ruleRow
                    required property int index
                    required property string app
                    required property string platform
                    required property string name
                    required subtitle
                    title: name
                    RulesIconButton {
                        iconName: "delete"
                        tip: "Remove"
                        onClicked: section.rules.removeAppRule(ruleRow.index, ruleRow.app, ruleRow.platform)
                    }
                }
            }
        }
    }
}
