pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The Devices page's body, built by the page's data view from the loaded list:
// counters, a filter by child, a grid of device cards, and the way to pair a new one.
// Everything shown comes from the controller.
ParentPageScaffold {
    id: scaffold
    objectName: "devicesScaffold"

    // The loaded list and the page's controller, both set by the data view right after
    // the body is made. Until then the controller is an empty one, so no binding ever
    // reads from null.
    property var value
    property DevicesPageController source: DevicesPageController {}
    readonly property DevicesPageController ctl: source
    readonly property Flickable flickable: scaffold
    // The grid's columns and the header's button follow the window, not the page area
    // beside the side rail.
    readonly property real windowWidth: Window.width > 0 ? Window.width : width

    // The controller reads what its data view loaded.
    function present() {
        scaffold.ctl.present(scaffold.value);
    }
    onValueChanged: present()
    onCtlChanged: present()

    GradientPageHeader {
        width: parent.width
        eyebrow: scaffold.ctl.eyebrow
        title: "Devices"
        subtitle: "Every phone, tablet and computer Halcyne looks after."
        PrimaryButton {
            objectName: "protectDeviceHeaderButton"
            visible: scaffold.windowWidth >= 600
            label: "Protect a device"
            icon: "shield"
            action: scaffold.ctl.busy ? null : () => scaffold.ctl.protectDevice()
        }
    }
    PrimaryButton {
        objectName: "protectDeviceWideButton"
        visible: scaffold.windowWidth < 600
        height: visible ? implicitHeight : 0
        label: "Protect a child's device"
        icon: "shield"
        action: scaffold.ctl.busy ? null : () => scaffold.ctl.protectDevice()
    }
    SquareGap { size: 18 }

    DevicesEmptyState {
        objectName: "devicesEmptyState"
        visible: !scaffold.ctl.hasDevices
        height: visible ? implicitHeight : 0
        platforms: scaffold.ctl.platformPills
        onProtect: scaffold.ctl.protectDevice()
    }

    Flow {
        objectName: "countChips"
        visible: scaffold.ctl.hasDevices
        height: visible ? implicitHeight : 0
        spacing: 10
        DeviceCountChip {
            objectName: "protectedChip"
            icon: "verified_user"; tint: "#14A37F"
            count: scaffold.ctl.protectedCount; label: "protected"
        }
        DeviceCountChip {
            objectName: "onlineChip"
            icon: "signal"; tint: "#5B34E0"
            count: scaffold.ctl.onlineCount; label: "online now"
            pulse: scaffold.ctl.onlineCount > 0
        }
        DeviceCountChip {
            objectName: "attentionChip"
            visible: scaffold.ctl.attentionCount >= 1
            icon: "warning"; tint: "#E5484D"
            count: scaffold.ctl.attentionCount; label: "need a look"
        }
        DeviceCountChip {
            objectName: "unassignedChip"
            visible: scaffold.ctl.unassignedCount > 0
            icon: "person_off"; tint: "#E9970C"
            count: scaffold.ctl.unassignedCount; label: "not given to a child"
        }
    }
    SquareGap { size: 16 }
    Flickable {
        objectName: "filterChips"
        visible: scaffold.ctl.hasDevices && scaffold.ctl.hasChildren
        height: visible ? chipRow.height : 0
        contentWidth: chipRow.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: chipRow
            spacing: 8
            Repeater {
                model: scaffold.ctl.filterChips
                delegate: DeviceFilterChip {
                    required property var modelData
                    objectName: "filterChip:" + modelData.label
                    label: modelData.label
                    avatarName: modelData.avatarName
                    count: modelData.count
                    selected: modelData.selected
                    action: () => scaffold.ctl.setFilter(modelData.key)
                }
            }
        }
    }
    SquareGap { size: 16 }
    Item {
        id: deviceArea
        visible: scaffold.ctl.hasDevices
        height: !visible ? 0 : scaffold.ctl.devices.count > 0 ? grid.height : emptyFilter.height
        property real progress: 1
        opacity: deviceArea.progress
        transform: Translate { y: (1 - deviceArea.progress) * 0.02 * deviceArea.height }
        NumberAnimation {
            id: swap
            target: deviceArea; property: "progress"; from: 0; to: 1; duration: 280
            easing.type: Easing.OutCubic
        }
        Connections {
            id: filterWatch
            target: scaffold.ctl
            property string shownFilter: scaffold.ctl.filter
            function onViewChanged() {
                if (filterWatch.shownFilter !== scaffold.ctl.filter) {
                    filterWatch.shownFilter = scaffold.ctl.filter;
                    if (!Theme.reduceMotion)
                        swap.restart();
                }
            }
        }

        Grid {
            id: grid
            objectName: "devicesGrid"
            visible: scaffold.ctl.devices.count > 0
            width: parent.width
            columns: scaffold.ctl.gridColumns(scaffold.windowWidth)
            spacing: 14
            readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
            Repeater {
                model: scaffold.ctl.devices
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
                            onOpened: scaffold.ctl.openDevice(cell.card.id)
                            onActionChosen: (action) => scaffold.ctl.runAction(action, cell.card.id)
                        }
                    }
                }
            }
        }

        Column {
            id: emptyFilter
            objectName: "emptyFilter"
            visible: scaffold.ctl.devices.count === 0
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
                text: scaffold.ctl.emptyFilterText
                font: Theme.bodyLarge.font
                color: Theme.mutedText
                textFormat: Text.PlainText
            }
            OutlinedActionButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: scaffold.ctl.emptyFilterAction !== ""
                iconName: "add"
                text: scaffold.ctl.emptyFilterAction
                onClicked: scaffold.ctl.protectDevice()
            }
        }
    }
}
