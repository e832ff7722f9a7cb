import QtQuick
import Halcyne

// The app's own title bar: a transparent 40 px strip whose empty part drags the window,
// with the compact window buttons and a 6 px gap at the right.
Item {
    id: bar

    required property WindowControls controls

    implicitHeight: Theme.titleBarHeight

    WindowDragArea {
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        controls: bar.controls
    }
    WindowButtons {
        id: buttons
        compact: true
        showTooltips: false
        controls: bar.controls
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
    }
}
