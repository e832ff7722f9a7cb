pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The Family page's body, built by the page's data view from the dashboard reply:
// greeting, the summary hero, notices, the children, shortcuts and recent activity.
// Texts from outside (names, event subjects) are plain text.
ParentPageScaffold {
    id: scaffold
    objectName: "familyHomeScaffold"

    // The dashboard reply and the page's controller, both set by the data view right
    // after the body is made. Until then the controller is an empty one, so no section
    // ever reads from null.
    property var value
    property FamilyHomeController source: FamilyHomeController {}
    readonly property FamilyHomeController home: source
    readonly property Flickable flickable: scaffold
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool wide: home.isWide(windowWidth)

    // The controller reads what its data view loaded.
    function present() {
        scaffold.home.dashboard = scaffold.value;
    }
    onValueChanged: present()
    onHomeChanged: present()

    GradientPageHeader {
        objectName: "familyGreeting"
        width: parent.width
        eyebrow: scaffold.home.eyebrow
        title: scaffold.home.greeting
        subtitle: "Here is your family today."
        TonalIconButton {
            objectName: "headerAlerts"
            visible: !scaffold.wide
            iconName: "notifications"
            tooltip: "Alerts"
            showDot: scaffold.home.securityAlerts > 0
            onClicked: scaffold.home.openAlerts()
        }
    }
    SquareGap { size: 18 }
    FamilySummaryHero {
        objectName: "summaryHero"
        width: parent.width
        home: scaffold.home
        windowWidth: scaffold.windowWidth
    }
    SquareGap { size: 16 }
    Column {
        id: notices
        width: parent.width
        spacing: 10
        AttentionBanner {
            objectName: "pinBanner"
            visible: !scaffold.home.pinSet
            width: parent.width
            icon: "pin"
            tint: "#E9970C"
            text: "Set a parent PIN so you can unlock your children's devices. Settings > Parent PIN."
        }
        Repeater {
            model: scaffold.home.attention
            delegate: AttentionBanner {
                objectName: "attentionBanner"
                width: notices.width
                icon: "warning"
                tint: "#E5484D"
            }
        }
    }
    SquareGap { size: 22 }
    Item {
        width: parent.width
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
            onClicked: scaffold.home.addChild()
        }
    }
    SquareGap { size: 10 }
    ChildrenGrid {
        objectName: "childrenGrid"
        width: parent.width
        height: 206
        home: scaffold.home
    }
    SquareGap { size: 22 }

    // Wide: the recent activity (3 parts) and the shortcuts (2 parts) side by side,
    // tops aligned. Narrow: the shortcuts, then the recent activity.
    Item {
        id: lower
        width: parent.width
        height: scaffold.wide ? Math.max(recent.height, shortcuts.height)
                              : shortcuts.height + 16 + recent.height
        RecentActivityCard {
            id: recent
            objectName: "recentActivity"
                home: scaffold.home
            x: 0
            y: scaffold.wide ? 0 : shortcuts.height + 16
            width: scaffold.wide ? (lower.width - 16) * 3 / 5 : lower.width
        }
        ShortcutsPanel {
            id: shortcuts
            objectName: "shortcutsPanel"
                home: scaffold.home
            x: scaffold.wide ? recent.width + 16 : 0
            y: 0
            width: scaffold.wide ? (lower.width - 16) * 2 / 5 : lower.width
        }
    }
}
