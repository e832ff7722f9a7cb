import QtQuick
import Halcyne

// The linter cannot follow this view's C++ types and page ids (data sources, models
// and inline components); its tests run it in a real engine with warnings failing.
// qmllint disable

// The Family page: greeting, the summary hero, notices, the children, shortcuts and
// recent activity, all from one dashboard reply. Texts from outside (names, event
// subjects) are plain text.
Item {
    id: page

    readonly property alias controller: homeController
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool wide: homeController.isWide(page.windowWidth)

    FamilyHomeController {
        id: homeController
        objectName: "familyHome"
        profile: AppNotifiers.parentProfile
        onReloadRequested: data.reload()
    }

    AsyncDataView {
        id: data
        anchors.fill: parent
        source: homeController
        content: Component {
            Item {
                id: body
                property var value
                onValueChanged: homeController.dashboard = body.value

                Component {
                    id: recentCard
                    SectionCard {
                        objectName: "recentActivity"
                        title: "Recent activity"
                        icon: "timeline"
                        trailing: TonalIconButton {
                            objectName: "clearHistoryButton"
                            visible: homeController.hasRecent
                            width: homeController.hasRecent ? 40 : 0
                            height: 40
                            iconName: "cleaning"
                            tooltip: "Clear history"
                            onClicked: homeController.clearHistory()
                        }
                        ThemeText {
                            visible: !homeController.hasRecent
                            width: parent.width
                            text: "Nothing yet. Blocked sites and apps will show up here."
                            color: Theme.mutedText
                            wrapMode: Text.Wrap
                        }
                        Column {
                            visible: homeController.hasRecent
                            width: parent.width
                            Repeater {
                                model: homeController.events
                                delegate: ActivityEventRow {
                                    width: parent.width
                                }
                            }
                        }
                    }
                }
                Component {
                    id: shortcuts
                    ShortcutsPanel {
                        objectName: "shortcutsPanel"
                        home: homeController
                    }
                }

                ParentPageScaffold {
                    anchors.fill: parent

                    GradientPageHeader {
                        objectName: "familyGreeting"
                        width: parent ? parent.width : 0
                        eyebrow: homeController.eyebrow
                        title: homeController.greeting
                        subtitle: "Here is your family today."
                        TonalIconButton {
                            objectName: "headerAlerts"
                            visible: !page.wide
                            iconName: "notifications"
                            tooltip: "Alerts"
                            showDot: homeController.securityAlerts > 0
                            onClicked: homeController.openAlerts()
                        }
                    }
                    SquareGap { size: 18 }
                    FamilySummaryHero {
                        objectName: "summaryHero"
                        width: parent ? parent.width : 0
                        home: homeController
                        windowWidth: page.windowWidth
                    }
                    SquareGap { size: 16 }
                    Column {
                        width: parent ? parent.width : 0
                        spacing: 10
                        AttentionBanner {
                            objectName: "pinBanner"
                            visible: !homeController.pinSet
                            width: parent.width
                            icon: "pin"
                            tint: "#E9970C"
                            text: "Set a parent PIN so you can unlock your children's devices. Settings > Parent PIN."
                        }
                        Repeater {
                            model: homeController.attention
                            delegate: AttentionBanner {
                                objectName: "attentionBanner"
                                width: parent.width
                                icon: "warning"
                                tint: "#E5484D"
                            }
                        }
                    }
                    SquareGap { size: 22 }
                    Item {
                        width: parent ? parent.width : 0
                        height: addButton.implicitHeight
                        ThemeText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Children"
                            textStyle: Theme.titleLarge
                        }
                        TextIconButton {
                            id: addButton
                            objectName: "addChildButton"
                            anchors.right: parent.right
                            label: "Add child"
                            iconName: "add"
                            onClicked: homeController.addChild()
                        }
                    }
                    SquareGap { size: 10 }
                    ChildrenGrid {
                        objectName: "childrenGrid"
                        width: parent ? parent.width : 0
                        height: 206
                        home: homeController
                    }
                    SquareGap { size: 22 }

                    Row {
                        visible: page.wide
                        width: parent ? parent.width : 0
                        spacing: 16
                        Loader {
                            active: page.wide
                            width: (parent.width - 16) * 3 / 5
                            sourceComponent: recentCard
                        }
                        Loader {
                            active: page.wide
                            width: (parent.width - 16) * 2 / 5
                            sourceComponent: shortcuts
                        }
                    }
                    Column {
                        visible: !page.wide
                        width: parent ? parent.width : 0
                        spacing: 16
                        Loader {
                            active: !page.wide
                            width: parent.width
                            sourceComponent: shortcuts
                        }
                        Loader {
                            active: !page.wide
                            width: parent.width
                            sourceComponent: recentCard
                        }
                    }
                }
            }
        }
    }
}
