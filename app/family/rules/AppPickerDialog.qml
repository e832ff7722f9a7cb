pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// "Choose an app": the catalogue's apps, searchable by name or category; closes with the
// chosen app's index in the catalogue, or without a value on "Cancel". Names and
// categories come from the service and are shown as plain text.
AppDialog {
    id: dialog
    property alias apps: picker.apps
    property alias searchText: searchField.text

    title: "Choose an app"
    preferredWidth: 488

    AppPickerModel {
        id: picker
        search: searchField.text
    }

    Item {
        width: parent.width
        height: Math.min(520, (dialog.parent ? dialog.parent.height : 800) * 0.6)

        TextField {
            id: searchField
            objectName: "appSearch"
            width: parent.width
            focus: true
            leftPadding: 44
            padding: 12
            placeholderText: "Search apps"
            placeholderTextColor: Theme.mutedText
            color: Theme.foreground
            font: Theme.bodyLarge.font
            background: Rectangle {
                radius: Theme.inputRadius
                color: Theme.inputFill
                border.width: searchField.activeFocus ? 1.8 : 1
                border.color: searchField.activeFocus ? Theme.primary : Theme.outlineVariant
            }
            Component.onCompleted: forceActiveFocus()
            RulesIcon {
                name: "search"
                color: Theme.mutedText
                width: 20
                height: 20
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        ListView {
            id: list
            objectName: "appList"
            anchors.top: searchField.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: picker.rows
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                id: appRow
                required property int appIndex
                required property string name
                required property string subtitle
                objectName: "pickApp_" + appRow.appIndex
                width: ListView.view.width
                height: 58
                radius: 12
                color: appMouse.containsMouse ? Theme.alpha(Theme.accent, 0.08) : "transparent"
                IconBadge {
                    id: badge
                    icon: "apps"
                    size: 36
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    anchors.left: badge.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    ThemeText {
                        width: parent.width
                        textStyle: Theme.listTileTitle
                        text: appRow.name
                        elide: Text.ElideRight
                    }
                    ThemeText {
                        width: parent.width
                        textStyle: Theme.bodySmall
                        color: Theme.mutedText
                        text: appRow.subtitle
                        elide: Text.ElideRight
                    }
                }
                MouseArea {
                    id: appMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Presenters.popWith(dialog, appRow.appIndex)
                }
            }
        }

        ThemeText {
            objectName: "noAppMatches"
            visible: picker.rows.count === 0
            anchors.centerIn: list
            width: list.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.mutedText
            text: picker.noMatchText
        }
    }

    buttons: [
        RulesTextButton {
            objectName: "cancelPicker"
            text: "Cancel"
            onClicked: Presenters.dismissDialog(dialog)
        }
    ]
}
