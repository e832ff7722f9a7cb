pragma ComponentBehavior: Bound

import QtQuick
import Halcyne

// The three steps on the child's device.
Column {
    id: steps
    spacing: 10

    Repeater {
        model: [
            { icon: "download", text: "Install Olvane Halcyne on the child's device" },
            { icon: "child", text: "Open it and choose \"My child's device\"" },
            { icon: "qr_scanner", text: "Scan this code or type it in" }
        ]
        delegate: Item {
            id: stepCell
            required property var modelData
            required property int index
            width: steps.width
            implicitHeight: stepEntrance.implicitHeight
            height: implicitHeight
            // Shown with the code, so no entrance of its own (a hidden entrance never plays).
            Item {
            id: stepEntrance
            implicitHeight: stepRow.implicitHeight
            width: steps.width
            Row {
                id: stepRow
                width: steps.width
                spacing: 12
                Rectangle {
                    width: 26; height: 26; radius: 13
                    anchors.verticalCenter: parent.verticalCenter
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#5B34E0" }
                        GradientStop { position: 1; color: "#B03FD9" }
                    }
                    Text {
                        anchors.centerIn: parent
                        text: String(stepCell.index + 1)
                        font: KitRules.font(12.5, 700)
                        color: "white"
                    }
                }
                DevicesIcon {
                    width: 20; height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: stepCell.modelData.icon
                    color: Theme.mutedText
                }
                Text {
                    width: parent.width - 26 - 20 - 24
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.Wrap
                    text: stepCell.modelData.text
                    font: Theme.bodyMedium.font
                    color: Theme.foreground
                    textFormat: Text.PlainText
                }
            }
            }
        }
    }
}
