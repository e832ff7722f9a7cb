import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// One device in the devices grid. `card` is what the controller computed for it
// (deviceCardData): the view only lays it out. Names and models come from the child's
// device and are shown as plain text.
PressableCard {
    id: deviceCard
    property var card: ({})
    signal opened
    signal actionChosen(string action)

    borderRadius: 22
    action: () => deviceCard.opened()
    implicitHeight: column.implicitHeight + 40

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Theme.surface
        border.width: 1
        border.color: deviceCard.card.needsAttention ? Theme.alpha("#E5484D", 0.45) : Theme.outlineVariant
    }

    Column {
        id: column
        x: 20
        y: 20
        width: deviceCard.width - 40
        spacing: 12

        Item {
            width: parent.width
            height: 44
            DeviceIconBadge {
                objectName: "platformBadge"
                anchors.verticalCenter: parent.verticalCenter
                size: 44
                filled: true
                tint: deviceCard.card.needsAttention ? "#E5484D" : undefined
                icon: deviceCard.card.platformIcon || "devices"
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                StatusPill {
                    objectName: "protectionPill"
                    anchors.verticalCenter: parent.verticalCenter
                    label: deviceCard.card.protectionOk ? "Protected" : "Protection off"
                    tint: deviceCard.card.protectionOk ? "#14A37F" : "#E5484D"
                }
                ToolButton {
                    id: moreButton
                    objectName: "moreButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36; height: 36
                    PlainToolTip { visible: moreButton.hovered; text: "More" }
                    Accessible.name: "More"
                    contentItem: DevicesIcon { name: "more_vert"; color: Theme.mutedText }
                    background: Rectangle {
                        radius: 18
                        color: moreButton.hovered ? Theme.alpha(Theme.foreground, 0.06) : "transparent"
                    }
                    onClicked: {
                        const at = moreButton.mapToItem(null, 0, moreButton.height)
                        Presenters.showAppMenu(menu, at.x - 180, at.y, { assignLabel: deviceCard.card.assignLabel })
                            .then((choice) => { if (typeof choice === "string") deviceCard.actionChosen(choice) })
                    }
                }
            }
        }

        Text {
            objectName: "deviceName"
            width: parent.width
            text: deviceCard.card.name || ""
            font: Theme.titleLarge.font
            color: Theme.foreground
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        Flow {
            width: parent.width
            spacing: 10
            DeviceAssignmentRow {
                objectName: "assignmentRow"
                childName: deviceCard.card.childName || ""
                onTapped: deviceCard.actionChosen("assign")
            }
            Text {
                objectName: "deviceModel"
                height: 30
                verticalAlignment: Text.AlignVCenter
                width: Math.min(implicitWidth, column.width)
                elide: Text.ElideRight
                text: deviceCard.card.model || ""
                font: KitRules.font(13, 500)
                color: Theme.mutedText
                textFormat: Text.PlainText
            }
        }

        Item {
            width: parent.width
            height: 24
            Row {
                id: statusRow
                anchors.left: parent.left
                anchors.right: checkIcons.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                PulsingDot {
                    anchors.verticalCenter: parent.verticalCenter
                    tint: deviceCard.card.online ? "#14A37F" : Theme.mutedText
                    animate: deviceCard.card.online === true
                    size: 7
                }
                Text {
                    objectName: "statusText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: statusRow.width - 24
                    elide: Text.ElideRight
                    text: deviceCard.card.status || ""
                    font: KitRules.font(12.5, 500)
                    color: Theme.mutedText
                    textFormat: Text.PlainText
                }
            }
            Row {
                id: checkIcons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Repeater {
                    model: deviceCard.card.checks || []
                    delegate: DevicesIcon {
                        id: checkIcon
                        required property var modelData
                        objectName: "cardCheck:" + checkIcon.modelData.id
                        width: 18; height: 18
                        name: checkIcon.modelData.icon
                        color: checkIcon.modelData.color
                        HoverHandler { id: checkHover }
                        PlainToolTip { visible: checkHover.hovered; text: checkIcon.modelData.tooltip }
                    }
                }
            }
        }
    }

    Component {
        id: menu
        Column {
            id: menuBody
            property string assignLabel
            width: 220
            topPadding: 6
            bottomPadding: 6
            DeviceMenuItem { objectName: "menu:assign"; icon: "swap"; text: menuBody.assignLabel; onChosen: Presenters.popWith(menuBody, "assign") }
            DeviceMenuItem { objectName: "menu:unlock"; icon: "key"; text: "Show unlock code"; onChosen: Presenters.popWith(menuBody, "unlock") }
            DeviceMenuItem { objectName: "menu:rename"; icon: "edit"; text: "Rename"; onChosen: Presenters.popWith(menuBody, "rename") }
            Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
            DeviceMenuItem { objectName: "menu:remove"; icon: "delete"; text: "Remove device"; tint: "#E5484D"; onChosen: Presenters.popWith(menuBody, "remove") }
        }
    }
}
