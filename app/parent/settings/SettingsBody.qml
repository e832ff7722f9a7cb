import QtQuick
import QtQuick.Window
import Halcyne

// The sections are components that reach the page's controller through the body's id,
// which qmllint cannot follow; the form it accepts (a required property per section)
// failed to build the sections at run time.
// qmllint disable unqualified

// The Settings page's body: the account and the sections, in two columns in a window
// 900 px wide or more, one below.
ParentPageScaffold {
    id: scaffold
    objectName: "settingsScaffold"
    property var value
    readonly property bool wide: (scaffold.Window.window ? scaffold.Window.window.width : scaffold.width) >= 900
    // Set by the data view: the page's controller.
    property SettingsPageController source: null
    readonly property SettingsPageController ctl: source
    onValueChanged: scaffold.ctl?.present(scaffold.value)
    onCtlChanged: scaffold.ctl?.present(scaffold.value)

    property Component accountCard: Component {
        PageCard {
            objectName: "accountCard"
            padding: 20
            Row {
                id: who
                width: parent.width
                spacing: 16
                LetterAvatar {
                    size: 60
                    name: scaffold.ctl.avatarName
                }
                Column {
                    width: parent.width - 76
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ThemeText {
                        objectName: "accountName"
                        width: parent.width
                        text: scaffold.ctl.name
                        textStyle: Theme.titleLarge
                        elide: Text.ElideRight
                    }
                    ThemeText {
                        objectName: "accountEmail"
                        width: parent.width
                        text: scaffold.ctl.email
                        textStyle: Theme.bodyMedium
                        color: Theme.mutedText
                        elide: Text.ElideRight
                    }
                }
            }
            Flow {
                y: who.height + 14
                width: parent.width
                spacing: 8
                StatusPill {
                    objectName: "timeZonePill"
                    label: scaffold.ctl.timeZone
                    icon: "language"
                }
                StatusPill {
                    objectName: "countryPill"
                    visible: scaffold.ctl.country !== ""
                    label: scaffold.ctl.country
                    icon: "flag"
                }
            }
        }
    }
    property Component parentControls: Component {
        SectionCard {
            title: "Parent controls"
            icon: "admin_panel"
            SettingsRow {
                objectName: "pinRow"
                width: parent.width
                icon: "pin"
                title: scaffold.ctl.pinTitle
                subtitle: "Pauses or turns off protection on a child's device. Keep it to yourself."
                onActivated: scaffold.ctl.changePin()
            }
        }
    }
    property Component notifications: Component {
        SectionCard {
            title: "Notifications"
            icon: "notifications"
            Column {
                width: parent.width
                Repeater {
                    model: scaffold.ctl.notifications
                    NotificationSettingRow {
                        width: parent.width
                        controller: scaffold.ctl
                    }
                }
            }
        }
    }
    property Component yourData: Component {
        SectionCard {
            title: "Your data"
            icon: "folder"
            Column {
                width: parent.width
                SettingsRow {
                    objectName: "exportRow"
                    width: parent.width
                    icon: "download"
                    title: "Export my data"
                    subtitle: "Everything Halcyne stores about your family, as JSON"
                    onActivated: scaffold.ctl.exportData()
                }
                SettingsRow {
                    objectName: "clearHistoryRow"
                    width: parent.width
                    icon: "cleaning"
                    title: "Clear history"
                    subtitle: "Blocked sites and apps, answered requests, alerts or past screen time"
                    onActivated: scaffold.ctl.clearHistory()
                }
                SettingsRow {
                    objectName: "deleteAccountRow"
                    width: parent.width
                    icon: "delete_forever"
                    tint: "#E5484D"
                    title: "Delete my account"
                    subtitle: "Removes your family, children, rules, devices and history."
                    onActivated: scaffold.ctl.deleteAccount()
                }
            }
        }
    }
    property Component appearance: Component {
        SectionCard {
            title: "Appearance and support"
            icon: "palette"
            Column {
                width: parent.width
                spacing: 10
                ThemeText {
                    leftPadding: 8
                    text: "Theme"
                    font: KitRules.font(15, 600)
                    color: Theme.foreground
                }
                ThemeModePicker {
                    x: 8
                    width: Math.min(260, parent.width - 16)
                }
                Column {
                    width: parent.width
                    SettingsRow {
                        objectName: "helpRow"
                        width: parent.width
                        icon: "help"
                        title: "Help"
                        subtitle: "Answers and how-tos, or write to us"
                        onActivated: scaffold.ctl.openHelp()
                    }
                    SettingsRow {
                        objectName: "aboutRow"
                        width: parent.width
                        icon: "info"
                        title: "About Olvane Halcyne"
                        subtitle: "Version, promises and licences"
                        onActivated: scaffold.ctl.openAbout()
                    }
                }
            }
        }
    }
    property Component signOut: Component {
        Item {
            implicitHeight: button.implicitHeight
            PageActionButton {
                id: button
                objectName: "signOutButton"
                kind: "outlined"
                iconName: "logout"
                text: "Sign out"
                enabled: !scaffold.ctl.signingOut
                onClicked: scaffold.ctl.signOut()
            }
        }
    }

    GradientPageHeader {
        width: parent.width
        eyebrow: "Your account"
        title: "Settings"
    }
    SquareGap { size: 18 }
    Row {
        objectName: "settingsColumns"
        visible: scaffold.wide
        height: visible ? implicitHeight : 0
        width: parent.width
        spacing: 16
        Column {
            objectName: "leftColumn"
            width: (parent.width - 16) * 2 / 5
            spacing: 16
            Loader {
                width: parent.width
                sourceComponent: scaffold.ctl && scaffold.wide ? scaffold.accountCard : null
            }
            Loader {
                width: parent.width
                sourceComponent: scaffold.ctl && scaffold.wide ? scaffold.appearance : null
            }
            Loader {
                width: parent.width
                sourceComponent: scaffold.ctl && scaffold.wide ? scaffold.signOut : null
            }
        }
        Column {
            objectName: "rightColumn"
            width: (parent.width - 16) * 3 / 5
            spacing: 16
            Loader {
                width: parent.width
                sourceComponent: scaffold.ctl && scaffold.wide ? scaffold.parentControls : null
            }
            Loader {
                width: parent.width
                sourceComponent: scaffold.ctl && scaffold.wide ? scaffold.notifications : null
            }
            Loader {
                width: parent.width
                sourceComponent: scaffold.ctl && scaffold.wide ? scaffold.yourData : null
            }
        }
    }
    Column {
        objectName: "settingsSingleColumn"
        visible: !scaffold.wide
        height: visible ? implicitHeight : 0
        width: parent.width
        spacing: 16
        Loader {
            width: parent.width
            sourceComponent: scaffold.ctl && !scaffold.wide ? scaffold.accountCard : null
        }
        Loader {
            width: parent.width
            sourceComponent: scaffold.ctl && !scaffold.wide ? scaffold.parentControls : null
        }
        Loader {
            width: parent.width
            sourceComponent: scaffold.ctl && !scaffold.wide ? scaffold.notifications : null
        }
        Loader {
            width: parent.width
            sourceComponent: scaffold.ctl && !scaffold.wide ? scaffold.yourData : null
        }
        Loader {
            width: parent.width
            sourceComponent: scaffold.ctl && !scaffold.wide ? scaffold.appearance : null
        }
        Loader {
            width: parent.width
            sourceComponent: scaffold.ctl && !scaffold.wide ? scaffold.signOut : null
        }
    }
}
