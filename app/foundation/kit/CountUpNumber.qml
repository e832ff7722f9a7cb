import QtQuick
import Halcyne

// A number counted up from 0; later changes count from the number on screen.
Text {
    id: number
    property int value: 0
    property int duration: 1100
    property real shown: 0

    text: String(Math.round(shown))
    wrapMode: Text.NoWrap
    maximumLineCount: 1

    Behavior on shown {
        enabled: !Theme.reduceMotion
        NumberAnimation {
            duration: number.duration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: KitRules.countUpCurve
        }
    }
    onValueChanged: shown = value
    Component.onCompleted: shown = value
}
