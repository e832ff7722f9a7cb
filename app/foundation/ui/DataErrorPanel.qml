import QtQuick
import Halcyne

// What a data view shows when its load failed: a cloud-off badge in coral, the error's
// text (plain) and "Try again".
Column {
    id: panel

    property string message
    signal retry

    spacing: 16

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 56
        height: 56
        radius: 0.32 * 56
        color: Theme.alpha("#FF7A6B", Theme.dark ? 0.18 : 0.10)
        UiIcon {
            anchors.centerIn: parent
            width: 28
            height: 28
            name: "cloud_off"
            color: "#FF7A6B"
        }
    }
    ThemeText {
        objectName: "dataErrorText"
        width: Math.min(implicitWidth, panel.parent ? panel.parent.width - 48 : implicitWidth)
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: Theme.bodyLarge
        text: panel.message
    }
    FilledButton {
        objectName: "tryAgainButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Try again"
        onClicked: panel.retry()
    }
}
