import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// Delegates and inline components here reach their page's ids and controller,
// which qmllint cannot follow.
// qmllint disable unqualified

// Pairing a new device: a one-time code as characters and as a QR code, its
// countdown, and, once a device has used it, which device is now protected.
// Opened with the child it is for (childId empty for none) and the ids of the devices
// the page knew. Closes with nothing.
Item {
    id: dialog
    property string childId
    property string childName
    property var knownDeviceIds: []
    readonly property alias controller: ctl

    width: Math.min(480, parent ? parent.width - 32 : 480)
    height: Math.min(card.implicitHeight, parent ? parent.height - 32 : 900)

    PairingController {
        id: ctl
        childId: dialog.childId
        childName: dialog.childName
        knownDeviceIds: dialog.knownDeviceIds
    }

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
        contentHeight: card.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: card
            width: dialog.width
            implicitHeight: (ctl.state === "found" ? success.implicitHeight : codeView.implicitHeight) + 48
            Behavior on implicitHeight {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: 380; easing.type: Easing.OutCubic }
            }

            Column {
                id: codeView
                objectName: "pairingCodeView"
                visible: ctl.state !== "found"
                x: 24; y: 24
                width: parent.width - 48
                spacing: 18

                Item {
                    width: parent.width
                    height: 48
                    Row {
                        spacing: 12
                        anchors.verticalCenter: parent.verticalCenter
                        Item {
                            width: 44; height: 44
                            DeviceIconBadge { visible: ctl.childId === ""; icon: "qr"; size: 44 }
                            LetterAvatar { visible: ctl.childId !== ""; name: ctl.childName; size: 44 }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                objectName: "pairingCaption"
                                text: ctl.caption
                                font: KitRules.font(11.5, 700, 1.2)
                                color: Theme.accent
                                textFormat: Text.PlainText
                            }
                            Text {
                                text: "Scan or type this code"
                                font: Theme.titleLarge.font
                                color: Theme.foreground
                                textFormat: Text.PlainText
                            }
                        }
                    }
                    ToolButton {
                        id: pairingClose
                        objectName: "pairingClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40; height: 40
                        PlainToolTip { visible: pairingClose.hovered; text: "Close" }
                        Accessible.name: "Close"
                        contentItem: DevicesIcon { name: "close"; color: Theme.mutedText }
                        background: Rectangle { radius: 20; color: pairingClose.hovered ? Theme.alpha(Theme.foreground, 0.06) : "transparent" }
                        onClicked: Presenters.dismissDialog(dialog)
                    }
                }

                Column {
                    objectName: "pairingFailed"
                    visible: ctl.state === "failed"
                    width: parent.width
                    spacing: 14
                    Text {
                        objectName: "pairingError"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: ctl.errorText
                        font: Theme.bodyMedium.font
                        color: "#E5484D"
                        textFormat: Text.PlainText
                    }
                    OutlinedActionButton {
                        objectName: "pairingTryAgain"
                        anchors.horizontalCenter: parent.horizontalCenter
                        filled: true
                        text: "Try again"
                        onClicked: ctl.startPairing()
                    }
                }

                ProgressSpinner {
                    objectName: "pairingSpinner"
                    visible: ctl.state === "requesting"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40; height: 40
                }

                // Made when a code is shown, so the code's glyphs enter each time.
                Loader {
                    objectName: "pairingShowing"
                    active: ctl.state === "showing" || ctl.state === "expired"
                    visible: active
                    width: parent.width
                    sourceComponent: showingView
                }
            }

            Component {
                id: showingView
                Column {
                    width: codeView.width
                    spacing: 16

                    AnimatedGauge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 252
                        strokeWidth: 6
                        value: ctl.ringValue
                        Item {
                            width: 252; height: 252
                            Rectangle {
                                id: qrCard
                                objectName: "qrCard"
                                visible: qr.valid
                                anchors.centerIn: parent
                                width: 172; height: 172
                                radius: 20
                                color: "white"
                                PairingQrCode {
                                    id: qr
                                    objectName: "pairingQr"
                                    anchors.fill: parent
                                    text: ctl.qrText
                                    opacity: ctl.state === "expired" ? 0.15 : 1
                                    Behavior on opacity { NumberAnimation { duration: 300 } }
                                    Accessible.name: "qr code"
                                    Accessible.role: Accessible.Graphic
                                }
                            }
                            DevicesIcon {
                                visible: !qr.valid && ctl.state !== "expired"
                                anchors.centerIn: parent
                                width: 56; height: 56
                                name: "devices"
                                color: Theme.alpha(Theme.accent, 0.5)
                            }
                            OutlinedActionButton {
                                objectName: "pairingNewCode"
                                visible: ctl.state === "expired"
                                anchors.centerIn: parent
                                filled: true
                                tint: "#5B34E0"
                                iconName: "refresh"
                                text: "New code"
                                onClicked: ctl.startPairing()
                            }
                        }
                    }

                    PairingCodeTiles {
                        objectName: "pairingCode"
                        anchors.horizontalCenter: parent.horizontalCenter
                        maxWidth: parent.width
                        code: ctl.code
                        onCopyRequested: ctl.copyCode()
                    }

                    Text {
                        objectName: "pairingValidity"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: ctl.validityText
                        font: Theme.bodyMedium.font
                        color: Theme.mutedText
                        textFormat: Text.PlainText
                    }

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: waitRow.implicitWidth + 28
                        height: 40
                        radius: 20
                        color: Theme.alpha(Theme.accent, Theme.dark ? 0.14 : 0.07)
                        Row {
                            id: waitRow
                            anchors.centerIn: parent
                            spacing: 8
                            GlowPulse {
                                size: 24
                                anchors.verticalCenter: parent.verticalCenter
                                DevicesIcon { width: 16; height: 16; name: "signal"; color: Theme.accent }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Waiting for the device to connect…"
                                font: KitRules.font(13.5, 600)
                                color: Theme.accent
                                textFormat: Text.PlainText
                            }
                        }
                    }

                    PairingStepsList { width: parent.width }
                }
            }

            Column {
                id: success
                objectName: "pairingSuccess"
                visible: ctl.state === "found"
                x: 24; y: 24
                width: parent.width - 48
                spacing: 12
                scale: visible ? 1 : 0.92
                Behavior on scale {
                    enabled: !Theme.reduceMotion
                    NumberAnimation { duration: 420; easing.type: Easing.OutBack }
                }

                Loader {
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: success.visible
                    sourceComponent: RingSweep { size: 110 }
                }
                Text {
                    objectName: "pairingFoundTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: ctl.foundTitle
                    font: Theme.titleLarge.font
                    color: Theme.foreground
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "pairingFoundText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: ctl.foundText
                    font: Theme.bodyMedium.font
                    color: Theme.mutedText
                    textFormat: Text.PlainText
                }
                SquareGap { size: 6 }
                PrimaryButton {
                    objectName: "pairingDone"
                    width: parent.width
                    label: "Done"
                    icon: "check"
                    action: () => Presenters.dismissDialog(dialog)
                }
            }
        }
    }
}
