pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Halcyne

// The parent's page for one child: a top bar with back and "Bonus time", the child's
// header, and four tabs (Activity, Websites, Apps, Time). The three rule tabs share the
// page's rules controller; leaving with unsaved rules asks first.
Item {
    id: root
    property string childId
    property string childName
    property alias controller: page
    property int tabIndex: 0

    ChildPageController {
        id: page
        childId: root.childId
        childName: root.childName
        pageItem: root
    }

    Item {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 12
        anchors.rightMargin: 16
        anchors.topMargin: 8
        height: 48
        RulesIconButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            iconName: "back"
            tip: "Back"
            tint: Theme.foreground
            onClicked: page.goBack()
        }
        RulesTextButton {
            id: bonusButton
            objectName: "bonusTimeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Bonus time"
            iconName: "more_time"
            enabled: !page.granting
            onClicked: {
                // Menus open in a layer that covers the window: scene coordinates.
                const at = bonusButton.mapToItem(null, bonusButton.width - 220, bonusButton.height + 4);
                page.openBonusMenu(at.x, at.y);
            }
        }
    }

    ContentWidthBox {
        id: header
        anchors.top: topBar.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 76
        Row {
            spacing: 16
            LetterAvatar {
                name: root.childName
                size: 68
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    text: "CHILD"
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    font.letterSpacing: 1.6
                    color: Theme.accent
                    textFormat: Text.PlainText
                }
                ThemeText {
                    objectName: "childName"
                    width: Math.min(implicitWidth, header.width - 90)
                    textStyle: Theme.headlineMedium
                    text: root.childName
                    elide: Text.ElideRight
                }
            }
        }
    }

    ContentWidthBox {
        id: tabBox
        anchors.top: header.bottom
        anchors.topMargin: 14
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 48

        // Scrolls sideways when the window is too narrow for the four tabs; the selected
        // one is kept in view.
        Flickable {
            id: tabStrip
            width: Math.min(parent.width, tabRow.width)
            height: 48
            contentWidth: tabRow.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            function revealSelected() {
                const tab = tabRepeater.itemAt(root.tabIndex);
                if (tab)
                    reveal(tab);
            }
            onWidthChanged: revealSelected()
            onContentWidthChanged: revealSelected()

            function reveal(tab) {
                if (tab.x < contentX)
                    contentX = Math.max(0, tab.x - 4);
                else if (tab.x + tab.width > contentX + width)
                    contentX = Math.min(contentWidth - width, tab.x + tab.width - width + 12);
            }

            Rectangle {
                width: tabRow.width
                height: 48
                radius: 24
                color: Theme.cardSurface
            }
            Row {
                id: tabRow
                x: 4
                y: 4
                spacing: 2
                rightPadding: 8
                Repeater {
                    id: tabRepeater
                    model: [
                        { label: "Activity", icon: "insights" },
                        { label: "Websites", icon: "globe" },
                        { label: "Apps", icon: "apps" },
                        { label: "Time", icon: "clock" }
                    ]
                    delegate: Item {
                        id: tab
                        required property int index
                        required property var modelData
                        readonly property bool selected: root.tabIndex === index
                        objectName: "tab_" + modelData.label
                        width: tabContent.implicitWidth + (root.width < 600 ? 24 : 32)
                        height: 40
                        onSelectedChanged: if (selected) tabStrip.reveal(tab)
                        BrandGradientBox {
                            anchors.fill: parent
                            radius: height / 2
                            visible: tab.selected
                        }
                        Row {
                            id: tabContent
                            anchors.centerIn: parent
                            spacing: 8
                            RulesIcon {
                                width: 18
                                height: 18
                                name: tab.modelData.icon
                                color: tab.selected ? "white" : Theme.mutedText
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: tab.modelData.label
                                font: Theme.labelLarge.font
                                color: tab.selected ? "white" : Theme.mutedText
                                textFormat: Text.PlainText
                            }
                        }
                        TapHandler { onTapped: root.tabIndex = tab.index }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }
    }

    StackLayout {
        id: tabs
        anchors.top: tabBox.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: root.tabIndex

        ChildReportView {
            childId: root.childId
            childName: root.childName
        }
        RulesSectionEditor {
            objectName: "webEditor"
            rules: page.rules
            section: "web"
        }
        RulesSectionEditor {
            objectName: "appsEditor"
            rules: page.rules
            section: "apps"
        }
        RulesSectionEditor {
            objectName: "timeEditor"
            rules: page.rules
            section: "time"
        }
    }
}
