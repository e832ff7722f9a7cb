import QtQuick
import Halcyne

// A counter of the devices page: icon (or a pulsing dot), the count and its label.
Rectangle {
    id: chip
    property string icon
    property color tint: Theme.accent
    property int count: 0
    property string label
    property bool pulse: false

    implicitWidth: row.implicitWidth + 26
    implicitHeight: 36
    radius: height / 2
    color: Theme.surface
    border.width: 1
    border.color: Theme.raisedSurface

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Item {
            width: 18; height: 18
            anchors.verticalCenter: parent.verticalCenter
            DevicesIcon {
                visible: !chip.pulse
                anchors.fill: parent
                name: chip.icon
                color: chip.tint
            }
            PulsingDot {
                visible: chip.pulse
                anchors.centerIn: parent
                tint: chip.tint
                size: 8
            }
        }
        CountUpNumber {
            objectName: "chipCount"
            anchors.verticalCenter: parent.verticalCenter
            value: chip.count
            duration: 900
            font: KitRules.font(14.5, 700)
            color: Theme.foreground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            font: KitRules.font(13.5, 500)
            color: Theme.mutedText
            textFormat: Text.PlainText
        }
    }
}
