import QtQuick
import Halcyne

// The staggered entrance of list items: after step x index (index clamped to 0..12) the
// content fades in, rises by `offset` into place and grows from 97 %.
Item {
    id: appear
    property int index: 0
    property int step: 55
    property point offset: Qt.point(0, 18)
    property real progress: Theme.reduceMotion ? 1 : 0
    readonly property int delay: KitRules.appearDelay(index, step)
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        opacity: appear.progress
        scale: 0.97 + 0.03 * appear.progress
        transform: Translate {
            x: appear.offset.x * (1 - appear.progress)
            y: appear.offset.y * (1 - appear.progress)
        }
    }
    NumberAnimation {
        id: clock
        target: appear
        property: "progress"
        from: 0
        to: 1
        duration: 520
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Theme.easeOutCurve
    }
    Timer {
        id: startTimer
        interval: appear.delay
        onTriggered: {
            if (!Theme.reduceMotion && appear.visible)
                clock.start()
        }
    }
    Component.onCompleted: {
        if (Theme.reduceMotion)
            progress = 1
        else
            startTimer.start()
    }
}
