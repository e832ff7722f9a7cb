import QtQuick
import Halcyne

// The app's message-bar host: shows the Toasts queue's current text as a floating bar.
Item {
    id: host

    Rectangle {
        id: bar
        objectName: "toastBar"

        readonly property bool shown: Toasts.showing

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: shown ? 16 : -height
        width: Math.min(parent.width - 32, Math.max(344, toastText.implicitWidth + 32))
        height: toastText.implicitHeight + 28
        radius: Theme.toastRadius
        color: Theme.toastBackground
        opacity: shown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.reduceMotion ? 0 : 200 } }
        Behavior on anchors.bottomMargin {
            NumberAnimation {
                duration: Theme.reduceMotion ? 0 : 250
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Theme.easeOutCurve
            }
        }

        Text {
            id: toastText
            objectName: "toastText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 16
            text: Toasts.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.toastText
            font: Theme.bodyMedium.font
        }
    }
}
