import QtQuick
import Halcyne

// A progress ring whose value glides to each new value (at once the first time).
ProgressRing {
    id: gauge
    property real target: 0
    value: target
    Behavior on value {
        id: glide
        enabled: false
        NumberAnimation {
            duration: Theme.reduceMotion ? 0 : 700
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Theme.easeOutCurve
        }
    }
    Component.onCompleted: glide.enabled = Qt.binding(() => !Theme.reduceMotion)
}
