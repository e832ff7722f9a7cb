import QtQuick
import QtQuick.Window
import Halcyne

// Page 3 of the parent shell: the account and the account-wide settings. Two columns
// in a window 900 px wide or more, one below.
Item {
    id: page

    readonly property SettingsPageController controller: ctl

    SettingsPageController {
        id: ctl
        view: dataView.controller
    }

    Component {
        id: accountCard
        PageCard {
            objectName: "accountCard"
            padding: 20
            Row {
                id: who
                width: parent.width
                spacing: 16
                LetterAvatar {
                    size: 60
                    name: ctl.avatarName
                }
                Column {
                    width: parent.width - 76
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ThemeText {
                        objectName: "accountName"
                        width: parent.width
                        text: ctl.name
                        textStyle: Theme.titleLarge
                        elide: Text.ElideRight
                    }
                    ThemeText {
                        objectName: "accountEmail"
                        width: parent.width
                        text: ctl.email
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
                    label: ctl.timeZone
                    icon: "language"
                }
                StatusPill {
                    objectName: "countryPill"
                    visible: ctl.country !== ""
                    label: ctl.country
                    icon: "flag"
                }
            }
        }
    }
    Component {
        id: parentControls
        SectionCard {
            title: "Parent controls"
            icon: "admin_panel"
            SettingsRow {
                objectName: "pinRow"
                width: parent.width
                icon: "pin"
                title: ctl.pinTitle
                subtitle: "Pauses or turns off protection on a child's device. Keep it to yourself."
                onActivated: ctl.changePin()
            }
        }
    }
    Component {
        id: notifications
        SectionCard {
            title: "Notifications"
            icon: "notifications"
            Column {
                width: parent.width
                Repeater {
                    model: ctl.notifications
                    NotificationSettingRow {
                        width: parent.width
                        controller: ctl
                    }
                }
            }
        }
    }
    Component {
        id: yourData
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
                    onActivated: ctl.exportData()
                }
                SettingsRow {
                    objectName: "clearHistoryRow"
                    width: parent.width
                    icon: "cleaning"
                    title: "Clear history"
                    subtitle: "Blocked sites and apps, answered requests, alerts or past screen time"
                    onActivated: ctl.clearHistory()
                }
                SettingsRow {
                    objectName: "deleteAccountRow"
                    width: parent.width
                    icon: "delete_forever"
                    tint: "#E5484D"
                    title: "Delete my account"
                    subtitle: "Removes your family, children, rules, devices and history."
                    onActivated: ctl.deleteAccount()
                }
            }
        }
    }
    Component {
        id: appearance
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
                        onActivated: ctl.openHelp()
                    }
                    SettingsRow {
                        objectName: "aboutRow"
                        width: parent.width
                        icon: "info"
                        title: "About Olvane Halcyne"
                        subtitle: "Version, promises and licences"
                        onActivated: ctl.openAbout()
                    }
                }
            }
        }
    }
    Component {
        id: signOut
        Item {
            implicitHeight: button.implicitHeight
            PageActionButton {
                id: button
                objectName: "signOutButton"
                kind: "outlined"
                iconName: "logout"
                text: "Sign out"
                enabled: !ctl.signingOut
                onClicked: ctl.signOut()
            }
        }
    }

    AsyncDataView {
        id: dataView
        anchors.fill: parent
        source: ctl
        content: Component {
            ParentPageScaffold {
                id: scaffold
                objectName: "settingsScaffold"
                property var value
                readonly property Flickable flickable: scaffold
                readonly property bool wide: (scaffold.Window.window ? scaffold.Window.window.width : scaffold.width) >= 900
                onValueChanged: ctl.present(scaffold.value)

                GradientPageHeader {
                    width: parent.width
                    eyebrow: "Your account"
                    title: "Settings"
                }
                SquareGap { size: 18 }
                Row {
                    objectName: "settingsColumns"
                    visible: scaffold.wide
                    width: parent.width
                    spacing: 16
                    Column {
                        objectName: "leftColumn"
                        width: (parent.width - 16) * 2 / 5
                        spacing: 16
                        Repeater {
                            model: scaffold.wide ? [accountCard, appearance, signOut] : []
                            Loader {
                                required property Component modelData
                                width: parent.width
                                sourceComponent: modelData
                            }
                        }
                    }
                    Column {
                        objectName: "rightColumn"
                        width: (parent.width - 16) * 3 / 5
                        spacing: 16
                        Repeater {
                            model: scaffold.wide ? [parentControls, notifications, yourData] : []
                            Loader {
                                required property Component modelData
                                width: parent.width
                                sourceComponent: modelData
                            }
                        }
                    }
                }
                Column {
                    objectName: "settingsSingleColumn"
                    visible: !scaffold.wide
                    width: parent.width
                    spacing: 16
                    Repeater {
                        model: scaffold.wide ? [] : [accountCard, parentControls, notifications, yourData, appearance, signOut]
                        Loader {
                            required property Component modelData
                            width: parent.width
                            sourceComponent: modelData
                        }
                    }
                }
            }
        }
    }
}
