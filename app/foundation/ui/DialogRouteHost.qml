import QtQuick
import Halcyne

// One dialog route of the navigator: a black barrier at 45 % and the dialog's content,
// scaling from 0.9 and fading in over 380 ms (back-out curve in, ease-in curve out).
FocusScope {
    id: host

    required property AppNavigator navigator
    required property int routeId
    property var content
    property var contentProperties: ({})
    property bool barrierDismissible: true
    property real scaleProgress: 0
    property real fadeProgress: 0
    readonly property alias contentItem: holder.item
    signal closed

    anchors.fill: parent
    focus: true

    function close() { exitAnimation.start(); }

    Rectangle {
        objectName: "dialogBarrier"
        anchors.fill: parent
        color: Theme.dialogBarrier
        opacity: host.fadeProgress
        Accessible.name: "Close"
        Accessible.role: Accessible.Button
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: host.navigator.barrierTapped(host.routeId)
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    RouteContent {
        id: holder
        // Fills the layer so the content sizes against the window; the content is centred.
        anchors.fill: parent
        content: host.content
        contentProperties: host.contentProperties
        scale: 0.9 + 0.1 * host.scaleProgress
        opacity: host.fadeProgress
        onItemChanged: {
            if (!item)
                return;
            item.anchors.centerIn = holder;
            host.navigator.attachItem(host.routeId, item);
        }
    }

    ParallelAnimation {
        id: enterAnimation
        running: true
        NumberAnimation {
            target: host; property: "scaleProgress"; from: 0; to: 1; duration: 380
            easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.backOutCurve
        }
        NumberAnimation {
            target: host; property: "fadeProgress"; from: 0; to: 1; duration: 380
            easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.fadeCurve
        }
    }
    SequentialAnimation {
        id: exitAnimation
        ScriptAction { script: enterAnimation.stop() }
        ParallelAnimation {
            NumberAnimation {
                target: host; property: "scaleProgress"; to: 0; duration: 380 * host.scaleProgress
                easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInReversedCurve
            }
            NumberAnimation {
                target: host; property: "fadeProgress"; to: 0; duration: 380 * host.fadeProgress
                easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.reversedCubic(0, 0, 0.58, 1)
            }
        }
        ScriptAction { script: host.closed() }
    }
}
