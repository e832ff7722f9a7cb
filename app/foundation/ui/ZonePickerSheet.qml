pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The searchable zone list, shown as a dialog; closes with the chosen identifier, or
// without a value on "Cancel".
Rectangle {
    id: sheet

    property string currentZone
    // The search text (the list follows it, trimmed).
    property alias query: search.text

    width: Math.min(480, (parent ? parent.width : 480) - 48)
    height: Math.min(620, (parent ? parent.height : 620) - 48)
    radius: 24
    color: Theme.surface

    ZonePickerModel { id: zones }

    Column {
        id: head
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 12

        ThemeText {
            textStyle: Theme.dialogTitle
            text: "Time zone"
        }
        TextField {
            id: search
            objectName: "zoneSearch"
            width: parent.width
            focus: true
            leftPadding: 44
            padding: 14
            placeholderText: "Search a city, e.g. Kolkata or London"
            placeholderTextColor: Theme.mutedText
            color: Theme.foreground
            font: Theme.bodyLarge.font
            background: Rectangle {
                radius: Theme.inputRadius
                color: Theme.inputFill
                border.width: search.activeFocus ? 1.8 : 1
                border.color: search.activeFocus ? Theme.primary : Theme.outlineVariant
            }
            onTextChanged: zones.query = text
            Component.onCompleted: forceActiveFocus()
            UiIcon {
                name: "search"
                color: Theme.mutedText
                width: 20
                height: 20
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    ListView {
        id: list
        objectName: "zoneList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: head.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        clip: true
        model: zones
        // No delegates built ahead in the background: every keystroke replaces the rows.
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            id: row
            required property string zone
            required property string city
            required property string offset
            readonly property bool selected: zone === sheet.currentZone
            width: ListView.view.width
            height: 52
            radius: 12
            color: selected ? Theme.alpha(Theme.accent, 0.12) : rowMouse.containsMouse ? Theme.cardSurface : "transparent"
            Column {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: offsetText.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                ThemeText {
                    width: parent.width
                    textStyle: Theme.listTileTitle
                    color: row.selected ? Theme.accent : Theme.foreground
                    text: row.city
                    elide: Text.ElideRight
                }
                ThemeText {
                    width: parent.width
                    textStyle: Theme.bodySmall
                    color: Theme.mutedText
                    text: row.zone
                    elide: Text.ElideRight
                }
            }
            ThemeText {
                id: offsetText
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                textStyle: Theme.bodySmall
                color: Theme.mutedText
                text: row.offset
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Presenters.popWith(sheet, row.zone)
            }
        }
    }

    ThemeText {
        objectName: "noZoneMatches"
        visible: zones.count === 0
        anchors.centerIn: list
        width: list.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.mutedText
        text: "No time zone matches. Try the nearest big city."
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 60
        AbstractButton {
            id: cancel
            objectName: "cancelButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            padding: 12
            contentItem: ThemeText {
                textStyle: Theme.labelLarge
                color: Theme.accent
                text: "Cancel"
            }
            background: Rectangle {
                radius: height / 2
                color: cancel.hovered ? Theme.alpha(Theme.accent, 0.08) : "transparent"
            }
            onClicked: Presenters.dismissDialog(sheet)
        }
    }
}
