pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// One device in detail: its head on the brand panel, whose rules it follows, every
// protection check in the order the device reported them, its details and its actions.
// `sheet` is what the controller computed (deviceSheetData). Closes with "assign",
// "unlock", "rename" or "remove", or with nothing.
Item {
    id: sheetRoot
    property var sheet: ({})

    width: Math.min(560, parent ? parent.width - 32 : 560)
    height: Math.min(flick.contentHeight, parent ? parent.height * 0.9 : 800)

    Rectangle {
        anchors.fill: parent
        radius: Theme.dialogRadius
        color: Theme.surface
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: flick.width
            spacing: 0

            PageFrame {
                id: head
                width: parent.width
                cornerRadius: Theme.dialogRadius
                Column {
                    width: head.width - 2 * head.padding
                    spacing: 12
                    Item {
                        width: parent.width
                        height: 48
                        Rectangle {
                            width: 48; height: 48; radius: 14
                            color: Qt.rgba(1, 1, 1, 0.18)
                            DevicesIcon {
                                anchors.centerIn: parent
                                width: 26; height: 26
                                name: sheetRoot.sheet.platformIcon || "devices"
                                color: "white"
                            }
                        }
                        ToolButton {
                            id: sheetClose
                            objectName: "sheetClose"
                            anchors.right: parent.right
                            width: 40; height: 40
                            PlainToolTip { visible: sheetClose.hovered; text: "Close" }
                            Accessible.name: "Close"
                            contentItem: DevicesIcon { name: "close"; color: "white" }
                            background: Rectangle { radius: 20; color: Qt.rgba(1, 1, 1, sheetClose.hovered ? 0.22 : 0.12) }
                            onClicked: Presenters.dismissRoute(sheetRoot)
                        }
                    }
                    Text {
                        objectName: "sheetName"
                        width: parent.width
                        text: sheetRoot.sheet.name || ""
                        font: KitRules.font(26, 700, -0.5, true)
                        color: "white"
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    Row {
                        spacing: 6
                        PulsingDot {
                            anchors.verticalCenter: parent.verticalCenter
                            tint: sheetRoot.sheet.online ? "#7CF5C8" : Qt.rgba(1, 1, 1, 0.6)
                            animate: sheetRoot.sheet.online === true
                            size: 7
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: sheetRoot.sheet.status || ""
                            font: KitRules.font(13.5, 500)
                            color: Qt.rgba(1, 1, 1, 0.9)
                            textFormat: Text.PlainText
                        }
                    }
                }
            }

            Column {
                id: body
                x: 22
                width: parent.width - 44
                topPadding: 20
                bottomPadding: 22
                spacing: 12

                AppearAnimation {
                    index: 0
                    width: body.width
                    Rectangle {
                        id: assignBox
                        objectName: "assignmentBlock"
                        width: body.width
                        readonly property bool wide: width >= 420
                        height: assignContent.implicitHeight + 32
                        radius: 18
                        color: Theme.cardSurface
                        border.width: 1
                        border.color: Theme.outlineVariant
                        Item {
                            id: assignContent
                            x: 16; y: 16
                            width: parent.width - 32
                            implicitHeight: assignBox.wide ? Math.max(assignText.implicitHeight, assignButton.implicitHeight)
                                                           : assignText.implicitHeight + 12 + assignButton.implicitHeight
                            Row {
                                id: assignText
                                width: assignBox.wide ? parent.width - assignButton.width - 12 : parent.width
                                spacing: 12
                                Item {
                                    width: 44; height: 44
                                    LetterAvatar {
                                        visible: sheetRoot.sheet.hasChild === true
                                        name: sheetRoot.sheet.hasChild ? sheetRoot.sheet.childName : ""
                                        size: 44
                                    }
                                    DeviceIconBadge {
                                        visible: sheetRoot.sheet.hasChild !== true
                                        icon: "person_off"
                                        tint: "#E9970C"
                                        size: 44
                                    }
                                }
                                Column {
                                    width: parent.width - 56
                                    spacing: 2
                                    Text {
                                        text: "BELONGS TO"
                                        font: KitRules.font(11, 700, 1.1)
                                        color: Theme.mutedText
                                        textFormat: Text.PlainText
                                    }
                                    Text {
                                        objectName: "sheetChildName"
                                        width: parent.width
                                        text: sheetRoot.sheet.childName || ""
                                        font: KitRules.font(16.5, 700)
                                        color: Theme.foreground
                                        wrapMode: Text.Wrap
                                        textFormat: Text.PlainText
                                    }
                                    Text {
                                        width: parent.width
                                        text: sheetRoot.sheet.childRules || ""
                                        font: KitRules.font(13.5, 400)
                                        color: Theme.mutedText
                                        wrapMode: Text.Wrap
                                        textFormat: Text.PlainText
                                    }
                                }
                            }
                            OutlinedActionButton {
                                id: assignButton
                                objectName: "sheetAssign"
                                x: assignBox.wide ? parent.width - width : 0
                                y: assignBox.wide ? (parent.height - height) / 2 : assignText.implicitHeight + 12
                                width: assignBox.wide ? implicitWidth : parent.width
                                iconName: "swap"
                                text: sheetRoot.sheet.assignLabel || ""
                                onClicked: Presenters.popWith(sheetRoot, "assign")
                            }
                        }
                    }
                }

                AppearAnimation {
                    index: 1
                    width: body.width
                    Text {
                        topPadding: 6
                        text: "Protection"
                        font: Theme.titleMedium.font
                        color: Theme.foreground
                        textFormat: Text.PlainText
                    }
                }

                Text {
                    objectName: "noChecks"
                    visible: (sheetRoot.sheet.checks || []).length === 0
                    width: body.width
                    text: "The device has not reported its checks yet."
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }

                Repeater {
                    model: sheetRoot.sheet.checks || []
                    delegate: Item {
                        id: checkCell
                        required property var modelData
                        required property int index
                        width: body.width
                        implicitHeight: checkEntrance.implicitHeight
                        height: implicitHeight
                        AppearAnimation {
                        id: checkEntrance
                        index: checkCell.index + 2
                        width: body.width
                        Row {
                            objectName: "sheetCheck:" + checkCell.modelData.id
                            width: body.width
                            spacing: 12
                            DeviceIconBadge {
                                icon: checkCell.modelData.icon
                                tint: checkCell.modelData.color
                                size: 38
                            }
                            Column {
                                width: parent.width - 38 - 24 - 24
                                spacing: 2
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    objectName: "checkLabel"
                                    width: parent.width
                                    text: checkCell.modelData.label
                                    font: KitRules.font(14.5, 600)
                                    color: Theme.foreground
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    visible: text !== ""
                                    width: parent.width
                                    text: checkCell.modelData.description
                                    font: KitRules.font(13, 400)
                                    color: Theme.mutedText
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                            }
                            DevicesIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 22; height: 22
                                name: checkCell.modelData.trailingIcon
                                color: checkCell.modelData.color
                            }
                        }
                        }
                    }
                }

                AppearAnimation {
                    index: 4
                    width: body.width
                    Text {
                        topPadding: 6
                        text: "Details"
                        font: Theme.titleMedium.font
                        color: Theme.foreground
                        textFormat: Text.PlainText
                    }
                }
                AppearAnimation {
                    index: 5
                    width: body.width
                    Column {
                        width: body.width
                        spacing: 8
                        Repeater {
                            model: sheetRoot.sheet.details || []
                            delegate: Row {
                                id: detailRow
                                required property var modelData
                                objectName: "detail:" + detailRow.modelData.label
                                width: body.width
                                Text {
                                    width: 130
                                    text: detailRow.modelData.label
                                    font: KitRules.font(13.5, 500)
                                    color: Theme.mutedText
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    objectName: "detailValue"
                                    width: body.width - 130
                                    text: detailRow.modelData.value
                                    font: KitRules.font(13.5, 500)
                                    color: Theme.foreground
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }

                Flow {
                    width: body.width
                    spacing: 10
                    topPadding: 8
                    OutlinedActionButton {
                        objectName: "sheetUnlock"
                        filled: true
                        iconName: "key"
                        text: "Unlock code"
                        onClicked: Presenters.popWith(sheetRoot, "unlock")
                    }
                    OutlinedActionButton {
                        objectName: "sheetRename"
                        iconName: "edit"
                        text: "Rename"
                        onClicked: Presenters.popWith(sheetRoot, "rename")
                    }
                    OutlinedActionButton {
                        objectName: "sheetRemove"
                        outlined: false
                        iconName: "delete"
                        tint: "#E5484D"
                        text: "Remove"
                        onClicked: Presenters.popWith(sheetRoot, "remove")
                    }
                }
            }
        }
    }
}
