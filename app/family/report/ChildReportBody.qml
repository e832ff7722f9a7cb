pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The child report's body, built by the report's data view from the loaded reply: the
// four cards, in a scrolling column at most 1120 wide. Names, categories and event
// texts come from outside and are plain text.
Flickable {
    id: list
    objectName: "childReportBody"
    property var value
    readonly property Flickable flickable: list

    contentWidth: width
    contentHeight: box.implicitHeight + 40
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    ChildReportPresenter {
        id: presenter
        report: list.value
    }

    // Kept 16 px off the window's edges, like the rules tabs beside it.
    ContentWidthBox {
        id: box
        x: 16
        y: 16
        width: list.width - 32
        maxWidth: 1120
        Column {
            width: parent.width
            spacing: 16

            SectionCard {
                objectName: "screenTimeCard"
                width: parent.width
                title: "Screen time, last 7 days"
                icon: "bar_chart"
                ThemeText {
                    visible: presenter.days.count === 0
                    width: parent.width
                    text: "No screen time reported yet."
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
                Row {
                    visible: presenter.days.count > 0
                    width: parent.width
                    height: visible ? 160 : 0
                    Repeater {
                        model: presenter.days
                        delegate: DayBar {
                            width: parent.width / Math.max(1, presenter.days.count)
                            height: 160
                        }
                    }
                }
            }

            SectionCard {
                objectName: "topAppsCard"
                width: parent.width
                title: "Most used apps"
                icon: "apps"
                ThemeText {
                    visible: presenter.apps.count === 0
                    width: parent.width
                    text: "No app use reported yet (iPhone and iPad keep app use on the device)."
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
                Column {
                    visible: presenter.apps.count > 0
                    width: parent.width
                    spacing: 14
                    Repeater {
                        model: presenter.apps
                        delegate: TopAppRow {
                            width: parent.width
                        }
                    }
                }
            }

            SectionCard {
                objectName: "blockedCard"
                width: parent.width
                title: "Blocked websites by category"
                icon: "public_off"
                ThemeText {
                    visible: presenter.blocked.count === 0
                    width: parent.width
                    text: "Nothing blocked in the last 7 days."
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
                Flow {
                    visible: presenter.blocked.count > 0
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: presenter.blocked
                        delegate: Rectangle {
                            id: chip
                            required property string count
                            required property string label
                            objectName: "blockedChip"
                            width: Math.min(chipRow.implicitWidth + 20, parent.width)
                            height: 34
                            radius: 17
                            color: Theme.cardSurface
                            border.width: 1
                            border.color: Theme.outlineVariant
                            Row {
                                id: chipRow
                                x: 6
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                Rectangle {
                                    width: Math.max(24, countText.implicitWidth + 12)
                                    height: 24
                                    radius: 12
                                    color: Qt.rgba(0xE5 / 255, 0x48 / 255, 0x4D / 255, 36 / 255)
                                    Text {
                                        id: countText
                                        anchors.centerIn: parent
                                        text: chip.count
                                        font: KitRules.font(11, 700)
                                        color: "#E5484D"
                                        textFormat: Text.PlainText
                                    }
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, chip.parent.width - 70)
                                    text: chip.label
                                    font: KitRules.font(13, 500)
                                    color: Theme.foreground
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }

            SectionCard {
                objectName: "recentCard"
                width: parent.width
                title: "Recent events"
                icon: "timeline"
                ThemeText {
                    visible: presenter.events.count === 0
                    width: parent.width
                    text: "Nothing yet."
                    color: Theme.mutedText
                }
                Column {
                    visible: presenter.events.count > 0
                    width: parent.width
                    Repeater {
                        model: presenter.events
                        delegate: ActivityEventRow {
                            width: parent.width
                        }
                    }
                }
            }
        }
    }
}
