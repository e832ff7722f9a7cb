import QtQuick
import Halcyne

// Four shortcuts: protect a device, add a child, the parent PIN, security alerts.
SectionCard {
    id: panel

    required property FamilyHomeController home

    title: "Shortcuts"
    icon: "bolt"

    component Shortcut: Item {
        id: shortcut
        property string icon
        property string title
        property string subtitle
        property var tint: undefined
        property var action: null
        width: parent ? parent.width : 0
        height: 62
        PressableCard {
            anchors.fill: parent
            borderRadius: 16
            action: shortcut.action
            Item {
                width: shortcut.width
                height: shortcut.height
                IconBadge {
                    id: badge
                    anchors.verticalCenter: parent.verticalCenter
                    icon: shortcut.icon
                    size: 42
                    tint: shortcut.tint
                }
                Column {
                    anchors.left: badge.right
                    anchors.leftMargin: 12
                    anchors.right: arrow.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: parent.width
                        text: shortcut.title
                        font: KitRules.font(14.5, 600)
                        color: Theme.foreground
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "shortcutSubtitle"
                        width: parent.width
                        text: shortcut.subtitle
                        font: KitRules.font(13, 400)
                        color: Theme.mutedText
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                }
                KitIcon {
                    id: arrow
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    name: "arrow_forward"
                    color: Theme.mutedText
                }
            }
        }
    }

    Column {
        width: parent.width
        spacing: 4
        Shortcut {
            objectName: "shortcutDevices"
            icon: "devices"
            title: "Protect a device"
            subtitle: "Pair a phone, tablet or computer"
            action: function() { panel.home.openTab(2); }
        }
        Shortcut {
            objectName: "shortcutAddChild"
            icon: "person_add"
            title: "Add a child"
            subtitle: "Age-based rules from the start"
            action: function() { panel.home.addChild(); }
        }
        Shortcut {
            objectName: "shortcutPin"
            icon: "pin"
            title: panel.home.pinShortcutTitle
            subtitle: "Unlocks protection on a device"
            action: function() { panel.home.openTab(3); }
        }
        Shortcut {
            objectName: "shortcutAlerts"
            icon: "notifications"
            title: "Security alerts"
            subtitle: panel.home.alertsShortcutSubtitle
            tint: panel.home.securityAlerts >= 1 ? "#E5484D" : undefined
            action: function() { panel.home.openAlerts(); }
        }
    }
}
