import QtQuick
import Halcyne

// The label of the account forms' buttons, with a spinner while busy.
Row {
    id: busyLabel
    property string text
    property bool busy: false
    property color color: Theme.foreground
    property font font: Theme.labelLarge.font
    spacing: 10

    KitSpinner {
        visible: busyLabel.busy
        size: 16
        strokeWidth: 2.2
        color: busyLabel.color
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: busyLabel.width > 0 ? Math.min(implicitWidth, busyLabel.width - (busyLabel.busy ? 26 : 0)) : implicitWidth
        text: busyLabel.text
        color: busyLabel.color
        font: busyLabel.font
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
}
