import QtQuick
import Halcyne

// A progress ring whose value glides to each new value; the first value shows at once.
Item {
    id: gauge
    property real value: 0
    property real size: 120
    property real strokeWidth: 8
    property real shown: value
    default property alias content: ring.content

    width: size
    height: size

    Behavior on shown {
        id: glide
        enabled: false
        NumberAnimation {
            duration: 700
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Theme.easeOutCurve
        }
    }
    ProgressRing {
        id: ring
        objectName: "gaugeRing"
        value: gauge.shown
        size: gauge.size
        strokeWidth: gauge.strokeWidth
    }
    Component.onCompleted: glide.enabled = Qt.binding(() => !Theme.reduceMotion)
}
