import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The device's current unlock code, to type on the child's device, with the time
// until the next one. Closes with nothing.
Item {
    id: dialog
    property string deviceId
    property string deviceName
    readonly property alias controller: ctl

    width: Math.min(420, parent ? parent.width - 32 : 420)
    height: Math.min(column.implicitHeight + 48, parent ? parent.height - 32 : 800)

    UnlockCodeController {
        id: ctl
        deviceId: dialog.deviceId
    }
    Component.onDestruction: ctl.forgetCopiedCode()

    KitShadow {
        anchors.fill: parent
        anchors.margins: -padding
        radius: Theme.dialogRadius
        blur: 40
        dy: 16
        color: Theme.alpha("#5B34E0", 0.28)
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.dialogRadius
        color: Theme.surface
    }

    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 24; y: 24
            width: dialog.width - 48
            spacing: 18

            Item {
                width: parent.width
                height: Math.max(44, headText.implicitHeight)
                DeviceIconBadge { id: keyBadge; icon: "key"; size: 44; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    id: headText
                    anchors.left: keyBadge.right
                    anchors.leftMargin: 12
                    anchors.right: closeButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: "UNLOCK CODE"
                        font: KitRules.font(11.5, 700, 1.2)
                        color: Theme.accent
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "unlockDeviceName"
                        width: parent.width
                        text: dialog.deviceName
                        font: Theme.titleLarge.font
                        color: Theme.foreground
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                }
                ToolButton {
                    id: closeButton
                    objectName: "unlockClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40; height: 40
                    PlainToolTip { visible: closeButton.hovered; text: "Close" }
                    Accessible.name: "Close"
                    contentItem: DevicesIcon { name: "close"; color: Theme.mutedText }
                    background: Rectangle { radius: 20; color: closeButton.hovered ? Theme.alpha(Theme.foreground, 0.06) : "transparent" }
                    onClicked: Presenters.dismissRoute(dialog)
                }
            }

            Column {
                visible: ctl.errorText !== ""
                width: parent.width
                spacing: 12
                Text {
                    objectName: "unlockError"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: ctl.errorText
                    font: Theme.bodyMedium.font
                    color: "#E5484D"
                    textFormat: Text.PlainText
                }
                OutlinedActionButton {
                    objectName: "unlockTryAgain"
                    visible: ctl.canRetry
                    anchors.horizontalCenter: parent.horizontalCenter
                    iconName: "refresh"
                    text: "Try again"
                    onClicked: ctl.retry()
                }
            }

            AnimatedGauge {
                visible: ctl.errorText === ""
                anchors.horizontalCenter: parent.horizontalCenter
                size: 210
                strokeWidth: 9
                value: ctl.ringValue
                Item {
                    width: 210; height: 210
                    ProgressSpinner {
                        visible: ctl.code === ""
                        anchors.centerIn: parent
                        width: 36; height: 36
                    }
                    Column {
                        id: codeBlock
                        visible: ctl.code !== ""
                        anchors.centerIn: parent
                        spacing: 4
                        property string shownFor: ctl.code
                        property real rise: 0
                        opacity: 1 - codeBlock.rise
                        transform: Translate { y: codeBlock.rise * 0.3 * codeBlock.height }
                        onShownForChanged: if (!Theme.reduceMotion) enter.restart()
                        NumberAnimation {
                            id: enter
                            target: codeBlock; property: "rise"; from: 1; to: 0; duration: 380
                            easing.type: Easing.OutCubic
                        }
                        Text {
                            id: codeText
                            objectName: "unlockCode"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: ctl.shownCode
                            font: KitRules.font(34, 800, 2.5, true)
                            color: Theme.foreground
                            textFormat: Text.PlainText
                            scale: implicitWidth > 155.4 ? 155.4 / implicitWidth : 1
                            Accessible.name: ctl.spokenCode
                        }
                        Text {
                            objectName: "unlockCountdown"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: ctl.countdownText
                            font: KitRules.font(13, 500)
                            color: Theme.mutedText
                            textFormat: Text.PlainText
                        }
                    }
                }
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "On the device, open Olvane Halcyne, tap Parent and type this code to pause or turn off protection. It works even when the device is offline."
                font: Theme.bodyMedium.font
                color: Theme.mutedText
                textFormat: Text.PlainText
            }

            Row {
                width: parent.width
                spacing: 12
                OutlinedActionButton {
                    objectName: "unlockCopy"
                    width: (parent.width - 12) / 2
                    iconName: "copy"
                    text: "Copy"
                    enabled: ctl.canCopy
                    onClicked: ctl.copyCode()
                }
                OutlinedActionButton {
                    objectName: "unlockDone"
                    width: (parent.width - 12) / 2
                    filled: true
                    text: "Done"
                    onClicked: Presenters.dismissRoute(dialog)
                }
            }
        }
    }
}
