pragma ComponentBehavior: Bound

import QtQuick
import Halcyne

// The devices page before any device is paired.
Item {
    id: empty
    property var platforms: []
    signal protect

    implicitHeight: column.implicitHeight + 64

    KitShadow {
        anchors.fill: parent
        anchors.margins: -padding
        radius: 28
        blur: 24
        dy: 10
        color: Theme.cardShadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 28
        color: Theme.surface
        border.width: 1
        border.color: Theme.outlineVariant
    }
    Column {
        id: column
        y: 32
        x: 24
        width: parent.width - 48
        spacing: 14

        GlowPulse {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 120
            DeviceIconBadge { icon: "devices"; size: 64; filled: true }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "No devices yet"
            font: Theme.titleLarge.font
            color: Theme.foreground
            textFormat: Text.PlainText
        }
        Text {
            width: Math.min(parent.width, 460)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Install Olvane Halcyne on your child's phone, tablet or computer and choose \"My child's device\". Then pair it with a code from here."
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            textFormat: Text.PlainText
        }
        Flow {
            width: Math.min(parent.width, implicitWidthHint)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            property real implicitWidthHint: 520
            Repeater {
                model: empty.platforms
                delegate: Rectangle {
                    id: platformPill
                    required property var modelData
                    width: pillRow.implicitWidth + 22
                    height: 32
                    radius: 16
                    color: Theme.alpha(Theme.accent, Theme.dark ? 0.14 : 0.07)
                    Row {
                        id: pillRow
                        anchors.centerIn: parent
                        spacing: 6
                        DevicesIcon {
                            width: 16; height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            name: platformPill.modelData.icon
                            color: Theme.accent
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: platformPill.modelData.name
                            font: KitRules.font(13, 600)
                            color: Theme.foreground
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "protectFirstDeviceButton"
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Protect the first device"
            icon: "shield"
            action: () => empty.protect()
        }
    }
}
