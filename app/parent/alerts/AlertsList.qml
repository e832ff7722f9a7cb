pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The Alerts page's content: "Clear alerts" (or the empty state) and one card per
// alert, in the service's order, in a column at most 760 px wide.
Item {
    id: content
    property var value
    // Set by the data view: loads the alerts again.
    property var reload: null
    readonly property alias flickable: list

    AlertsClearController {
        id: clearer
        onCleared: {
            const again = content.reload;
            if (again)
                again();
        }
    }

    AlertListModel {
        id: alerts
        alerts: content.value
    }

    Flickable {
        id: list
        objectName: "alertsList"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.height + 24
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        readonly property real columnWidth: Math.min(760, width - 40)

        Column {
            id: column
            x: (list.width - list.columnWidth) / 2
            width: list.columnWidth
            spacing: 10

            Item {
                visible: alerts.count > 0
                width: column.width
                height: 44
                Rectangle {
                    id: clearButton
                    objectName: "clearAlertsButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: clearRow.implicitWidth + 24
                    height: 38
                    radius: 19
                    color: clearMouse.containsMouse ? Theme.alpha(Theme.accent, 0.10) : "transparent"
                    opacity: clearer.clearing ? 0.5 : 1
                    Accessible.role: Accessible.Button
                    Accessible.name: "Clear alerts"
                    Row {
                        id: clearRow
                        anchors.centerIn: parent
                        spacing: 8
                        ParentIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            name: "cleaning"
                            color: Theme.accent
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Clear alerts"
                            font: KitRules.font(14, 600)
                            color: Theme.accent
                            textFormat: Text.PlainText
                        }
                    }
                    MouseArea {
                        id: clearMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: clearer.clearAlertsHistory(content)
                    }
                }
            }
            EmptyState {
                objectName: "alertsEmpty"
                visible: alerts.count === 0
                width: column.width
                icon: "notifications"
                title: "No alerts"
                subtitle: "Important changes on your family’s devices show up here."
            }
            Repeater {
                model: alerts
                delegate: Item {
                    id: card
                    required property int index
                    required property string title
                    required property string body
                    required property bool showsBody
                    required property bool unread
                    required property string time
                    objectName: "alertCard" + index
                    width: column.width
                    height: cardBox.height

                    Rectangle {
                        id: cardBox
                        width: card.width
                        height: cardRow.implicitHeight + 32
                        radius: 20
                        color: Theme.surface
                        border.width: 1
                        border.color: Theme.outlineVariant

                        KitShadow {
                            anchors.fill: parent
                            anchors.margins: -padding
                            z: -1
                            visible: !Theme.dark
                            radius: 20
                            blur: 6
                            dy: 2
                            color: Theme.cardShadow
                        }

                        Row {
                            id: cardRow
                            x: 16
                            y: 16
                            width: parent.width - 32
                            spacing: 14
                            ParentIconBadge {
                                id: badge
                                objectName: "alertBadge"
                                size: 40
                                icon: card.unread ? "bell_ring_filled" : "bell"
                            }
                            Column {
                                width: parent.width - badge.width - 14
                                spacing: 4
                                Text {
                                    objectName: "alertTitle"
                                    width: parent.width
                                    text: card.title
                                    font: KitRules.font(15, 600)
                                    color: Theme.foreground
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    objectName: "alertBody"
                                    visible: card.showsBody
                                    width: parent.width
                                    text: card.body
                                    font: KitRules.font(14, 400)
                                    color: Theme.foreground
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    objectName: "alertTime"
                                    visible: card.time !== ""
                                    width: parent.width
                                    text: card.time
                                    font: KitRules.font(12.5, 400)
                                    color: Theme.mutedText
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
