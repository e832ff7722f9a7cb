import QtQuick
import Halcyne

// The linter cannot follow this view's C++ types and page ids (data sources, models
// and inline components); its tests run it in a real engine with warnings failing.
// qmllint disable

// The family's devices: counters, a filter by child, a grid of device cards, and the
// way to pair a new one. Everything shown comes from the controller.
Item {
    id: page
    objectName: "DevicesPage"

    readonly property alias controller: ctl

    DevicesPageController {
        id: ctl
        onReloadRequested: dataView.reload()
    }

    AsyncDataView {
        id: dataView
        objectName: "devicesData"
        anchors.fill: parent
        source: ctl
        content: Component {
            Item {
                id: body
                property var value
                readonly property Flickable flickable: scaffold
                onValueChanged: ctl.present(body.value)

                ParentPageScaffold {
                    id: scaffold
                    anchors.fill: parent

                    GradientPageHeader {
                        eyebrow: ctl.eyebrow
                        title: "Devices"
                        subtitle: "Every phone, tablet and computer Halcyne looks after."
                        PrimaryButton {
                            objectName: "protectDeviceHeaderButton"
                            visible: page.width >= 600
                            label: "Protect a device"
                            icon: "shield"
                            action: ctl.busy ? null : () => ctl.protectDevice()
                        }
                    }
                    PrimaryButton {
                        objectName: "protectDeviceWideButton"
                        visible: page.width < 600
                        height: visible ? implicitHeight : 0
                        label: "Protect a child's device"
                        icon: "shield"
                        action: ctl.busy ? null : () => ctl.protectDevice()
                    }
                    SquareGap { size: 18 }

                    DevicesEmptyState {
                        objectName: "devicesEmptyState"
                        visible: !ctl.hasDevices
                        height: visible ? implicitHeight : 0
                        platforms: ctl.platformPills
                        onProtect: ctl.protectDevice()
                    }

                    Flow {
                        objectName: "countChips"
                        visible: ctl.hasDevices
                        height: visible ? implicitHeight : 0
                        spacing: 10
                        DeviceCountChip {
                            objectName: "protectedChip"
                            icon: "verified_user"; tint: "#14A37F"
                            count: ctl.protectedCount; label: "protected"
                        }
                        DeviceCountChip {
                            objectName: "onlineChip"
                            icon: "signal"; tint: "#5B34E0"
                            count: ctl.onlineCount; label: "online now"
                            pulse: ctl.onlineCount > 0
                        }
                        DeviceCountChip {
                            objectName: "attentionChip"
                            visible: ctl.attentionCount >= 1
                            icon: "warning"; tint: "#E5484D"
                            count: ctl.attentionCount; label: "need a look"
                        }
                        DeviceCountChip {
                            objectName: "unassignedChip"
                            visible: ctl.unassignedCount > 0
                            icon: "person_off"; tint: "#E9970C"
                            count: ctl.unassignedCount; label: "not given to a child"
                        }
                    }
                    SquareGap { size: 16 }
                    Flickable {
                        objectName: "filterChips"
                        visible: ctl.hasDevices && ctl.hasChildren
                        height: visible ? chipRow.height : 0
                        contentWidth: chipRow.width
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        Row {
                            id: chipRow
                            spacing: 8
                            Repeater {
                                model: ctl.filterChips
                                delegate: DeviceFilterChip {
                                    required property var modelData
                                    objectName: "filterChip:" + modelData.label
                                    label: modelData.label
                                    avatarName: modelData.avatarName
                                    count: modelData.count
                                    selected: modelData.selected
                                    action: () => ctl.setFilter(modelData.key)
                                }
                            }
                        }
                    }
                    SquareGap { size: 16 }
                        Item {
                            id: deviceArea
                            visible: ctl.hasDevices
                            height: !visible ? 0 : ctl.devices.count > 0 ? grid.height : emptyFilter.height
                            property real progress: 1
                            opacity: deviceArea.progress
                            transform: Translate { y: (1 - deviceArea.progress) * 0.02 * deviceArea.height }
                            NumberAnimation {
                                id: swap
                                target: deviceArea; property: "progress"; from: 0; to: 1; duration: 280
                                easing.type: Easing.OutCubic
                            }
                            Connections {
                                target: ctl
                                property string shownFilter: ctl.filter
                                function onViewChanged() {
                                    if (shownFilter !== ctl.filter) {
                                        shownFilter = ctl.filter;
                                        if (!Theme.reduceMotion)
                                            swap.restart();
                                    }
                                }
                            }

                            Grid {
                                id: grid
                                objectName: "devicesGrid"
                                visible: ctl.devices.count > 0
                                width: parent.width
                                columns: ctl.gridColumns(page.width)
                                spacing: 14
                                readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
                                Repeater {
                                    model: ctl.devices
                                    delegate: Item {
                                        id: cell
                                        required property var card
                                        required property int index
                                        width: grid.cellWidth
                                        implicitHeight: entrance.implicitHeight
                                        height: implicitHeight
                                        AppearAnimation {
                                            id: entrance
                                            index: cell.index + 2
                                            width: grid.cellWidth
                                            DeviceCard {
                                                width: grid.cellWidth
                                                card: cell.card
                                                onOpened: ctl.openDevice(cell.card.id)
                                                onActionChosen: (action) => ctl.runAction(action, cell.card.id)
                                            }
                                        }
                                    }
                                }
                            }

                            Column {
                                id: emptyFilter
                                objectName: "emptyFilter"
                                visible: ctl.devices.count === 0
                                width: parent.width
                                topPadding: 30
                                bottomPadding: 30
                                spacing: 12
                                DevicesIcon {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 40; height: 40
                                    name: "devices"
                                    color: Theme.mutedText
                                }
                                Text {
                                    objectName: "emptyFilterText"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    text: ctl.emptyFilterText
                                    font: Theme.bodyLarge.font
                                    color: Theme.mutedText
                                    textFormat: Text.PlainText
                                }
                                OutlinedActionButton {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    visible: ctl.emptyFilterAction !== ""
                                    iconName: "add"
                                    text: ctl.emptyFilterAction
                                    onClicked: ctl.protectDevice()
                                }
                            }
                        }
                }
            }
        }
    }
}
