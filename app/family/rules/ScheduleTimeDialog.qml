pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A time of day picked on two wheels (hours 00-23, minutes 00-59); closes with "HH:MM",
// or without a value on "Cancel".
AppDialog {
    id: dialog
    property int hour: 0
    property int minute: 0

    preferredWidth: 300

    function twoDigits(n) { return (n < 10 ? "0" : "") + n; }

    Item {
        width: parent.width
        height: 190
        Row {
            anchors.centerIn: parent
            spacing: 10
            Rectangle {
                width: 84
                height: 180
                radius: 18
                color: Theme.cardSurface
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    height: parent.height / 5
                    radius: 12
                    color: Theme.alpha(Theme.accent, 0.12)
                }
                Tumbler {
                    id: hours
                    objectName: "hourTumbler"
                    anchors.fill: parent
                    model: 24
                    visibleItemCount: 5
                    currentIndex: dialog.hour
                    delegate: Text {
                        required property int index
                        required property var modelData
                        text: dialog.twoDigits(modelData)
                        font: Theme.headlineSmall.font
                        color: index === hours.currentIndex ? Theme.accent : Theme.mutedText
                        opacity: 1.0 - Math.abs(Tumbler.displacement) / (hours.visibleItemCount / 2) * 0.7
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                    }
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                font: Theme.headlineMedium.font
                color: Theme.foreground
                textFormat: Text.PlainText
            }
            Rectangle {
                width: 84
                height: 180
                radius: 18
                color: Theme.cardSurface
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 12
                    height: parent.height / 5
                    radius: 12
                    color: Theme.alpha(Theme.accent, 0.12)
                }
                Tumbler {
                    id: minutes
                    objectName: "minuteTumbler"
                    anchors.fill: parent
                    model: 60
                    visibleItemCount: 5
                    currentIndex: dialog.minute
                    delegate: Text {
                        required property int index
                        required property var modelData
                        text: dialog.twoDigits(modelData)
                        font: Theme.headlineSmall.font
                        color: index === minutes.currentIndex ? Theme.accent : Theme.mutedText
                        opacity: 1.0 - Math.abs(Tumbler.displacement) / (minutes.visibleItemCount / 2) * 0.7
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    buttons: [
        RulesTextButton {
            objectName: "cancelTime"
            text: "Cancel"
            onClicked: Presenters.dismissDialog(dialog)
        },
        RulesTextButton {
            objectName: "confirmTime"
            text: "OK"
            onClicked: Presenters.popWith(dialog, dialog.twoDigits(hours.currentIndex) + ":"
                                                  + dialog.twoDigits(minutes.currentIndex))
        }
    ]
}
