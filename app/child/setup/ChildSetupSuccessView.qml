import QtQuick
import Halcyne

// The set-up's success card, shown as a dialog only its own button closes.
Item {
    id: view

    property string message

    width: Math.min(420, (parent ? parent.width : 460) - 40)
    implicitHeight: column.implicitHeight + 10 + 24
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: 30
        color: Theme.surface
    }
    Column {
        id: column
        x: 26
        y: 10
        width: view.width - 52
        RingSweep {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 110
        }
        ThemeText {
            objectName: "successTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "This device is protected"
            textStyle: Theme.headlineSmall
            wrapMode: Text.Wrap
        }
        SquareGap { size: 8 }
        ThemeText {
            objectName: "successMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.message
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
        SquareGap { size: 22 }
        PrimaryButton {
            objectName: "successStart"
            width: parent.width
            label: "Start"
            icon: "arrow_forward"
            action: function() { Presenters.dismissDialog(view); }
        }
    }
}
