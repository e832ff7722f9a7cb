import QtQuick
import Halcyne

// The busy overlay of runWithProgress: a black barrier at 18 % that no tap, Escape or
// back closes, and a centred card with a spinner and an optional label; fades in 160 ms.
FocusScope {
    id: host

    required property AppNavigator navigator
    required property int routeId
    property string label
    signal closed

    anchors.fill: parent
    focus: true
    opacity: 0

    function close() { exitAnimation.start(); }

    Rectangle {
        anchors.fill: parent
        color: Theme.progressBarrier
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        objectName: "progressCard"
        anchors.centerIn: parent
        width: column.width + 2 * 26
        height: column.height + 2 * 22
        radius: Theme.cardRadius
        color: Theme.surface
        border.width: 1
        border.color: Theme.outlineVariant

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 12
            ProgressSpinner {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 30
                height: 30
                strokeWidth: 3
            }
            ThemeText {
                objectName: "progressLabel"
                visible: host.label.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                textStyle: Theme.bodyMedium
                text: host.label
            }
        }
    }

    NumberAnimation { id: enterAnimation; target: host; property: "opacity"; from: 0; to: 1; duration: 160; running: true }
    SequentialAnimation {
        id: exitAnimation
        ScriptAction { script: enterAnimation.stop() }
        NumberAnimation { target: host; property: "opacity"; to: 0; duration: 160 * host.opacity }
        ScriptAction { script: host.closed() }
    }
}
