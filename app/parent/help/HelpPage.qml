pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Halcyne

// Page 4 of the parent shell: built-in answers with a search, three shortcuts into the
// other pages, and the support card. Needs no data from the service.
Item {
    id: page

    readonly property HelpPageController controller: ctl

    // One "Start here" card; a tap selects the step's page.
    component StepCell: AppearAnimation {
        id: cell
        readonly property var step: ctl.steps[cell.index]
        objectName: "stepCard_" + cell.index
        implicitHeight: pressable.implicitHeight
        PressableCard {
            id: pressable
            width: cell.width
            height: cell.height
            implicitHeight: card.implicitHeight
            borderRadius: 22
            action: function() { ctl.openStep(cell.index); }
            PageCard {
                id: card
                anchors.fill: parent
                radius: 22
                padding: 18
                Column {
                    width: parent.width
                    Item {
                        width: parent.width
                        height: 42
                        IconBadge {
                            size: 42
                            filled: true
                            icon: cell.step.icon
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: cell.step.number
                            font: KitRules.font(30, 700, 0, true)
                            color: Theme.alpha(Theme.accent, 64 / 255)
                            textFormat: Text.PlainText
                        }
                    }
                    SquareGap { size: 12 }
                    ThemeText {
                        width: parent.width
                        text: cell.step.title
                        textStyle: Theme.titleMedium
                        wrapMode: Text.Wrap
                    }
                    SquareGap { size: 2 }
                    ThemeText {
                        width: parent.width
                        text: cell.step.text
                        font: KitRules.font(13.5, 400)
                        color: Theme.mutedText
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    HelpPageController { id: ctl }

    ParentPageScaffold {
        id: scaffold
        objectName: "helpScaffold"
        anchors.fill: parent
        readonly property real windowWidth: scaffold.Window.window ? scaffold.Window.window.width : scaffold.width

        GradientPageHeader {
            width: parent.width
            eyebrow: "Support"
            title: "Help"
            subtitle: "Quick answers, and a person when you need one."
        }
        SquareGap { size: 14 }
        TextField {
            id: search
            objectName: "helpSearch"
            width: parent.width
            leftPadding: 48
            rightPadding: 18
            topPadding: 14
            bottomPadding: 14
            font: Theme.bodyLarge.font
            color: Theme.foreground
            placeholderText: "Search help, like \"unlock code\" or \"move device\""
            placeholderTextColor: Theme.mutedText
            selectionColor: Theme.alpha(Theme.accent, 0.35)
            text: ctl.query
            onTextEdited: ctl.query = search.text
            background: Rectangle {
                radius: 99
                color: Theme.inputFill
                border.width: search.activeFocus ? Theme.inputFocusedBorder : 1
                border.color: search.activeFocus ? Theme.accent : Theme.raisedSurface
            }
            KitIcon {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "search"
                color: Theme.mutedText
            }
        }
        SquareGap { size: 22 }

        Column {
            objectName: "startHere"
            visible: !ctl.searching
            height: visible ? implicitHeight : 0
            width: parent.width
            ThemeText {
                text: "Start here"
                textStyle: Theme.titleLarge
            }
            SquareGap { size: 12 }
            ResponsiveGrid {
                objectName: "stepGrid"
                width: parent.width
                columns: scaffold.windowWidth >= 640 ? 3 : 1
                horizontalGap: 12
                verticalGap: 12
                StepCell { index: 0 }
                StepCell { index: 1 }
                StepCell { index: 2 }
            }
            SquareGap { size: 26 }
        }

        Column {
            objectName: "nothingFound"
            visible: ctl.nothingFound
            height: visible ? implicitHeight : 0
            width: parent.width
            topPadding: 30
            bottomPadding: 30
            spacing: 12
            IconBadge {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 56
                icon: "search_off"
            }
            ThemeText {
                objectName: "nothingFoundText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: ctl.nothingFoundText
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }

        // Every question is built once; the query only shows and hides them, so an
        // answer opened or closed during a search stays so while its question is shown.
        Column {
            id: sectionList
            width: parent.width
            Repeater {
                objectName: "helpSections"
                model: ctl.sections
                Column {
                    id: section
                    required property var modelData
                    required property int index
                    objectName: "helpSection_" + modelData.name
                    visible: ctl.sectionsShown[section.index]
                    width: sectionList.width
                    ThemeText {
                        text: section.modelData.name
                        textStyle: Theme.titleLarge
                    }
                    SquareGap { size: 10 }
                    PageCard {
                        width: section.width
                        padding: 0
                        radius: Theme.cardRadius
                        Column {
                            id: entryList
                            width: section.width
                            Repeater {
                                model: section.modelData.entries
                                Column {
                                    id: entryBox
                                    required property var modelData
                                    readonly property var entryState: ctl.entryStates[entryBox.modelData.index]
                                    visible: entryBox.entryState.shown
                                    width: entryList.width
                                    Rectangle {
                                        visible: entryBox.entryState.divider
                                        x: 20
                                        width: entryBox.width - 40
                                        height: 1
                                        color: Theme.dark ? "#2E2747" : "#EAE5F5"
                                    }
                                    FaqItem {
                                        width: entryBox.width
                                        question: entryBox.modelData.question
                                        answer: entryBox.modelData.answer
                                        expanded: entryBox.entryState.open
                                        onToggled: ctl.toggleEntry(entryBox.modelData.index)
                                    }
                                }
                            }
                        }
                    }
                    SquareGap { size: 22 }
                }
            }
        }
        SupportCard {
            width: parent.width
        }
        SquareGap { size: 12 }
    }
}
