import QtQuick
import Halcyne

// A coloured dot with a breathing halo, marking a live state.
Item {
    id: dot
    property color tint: Theme.accent
    property real size: 8
    property bool animate: true
    property real v // starts at 0; driven by the animation below
    readonly property bool pulsing: animate && !Theme.reduceMotion

    width: 2.4 * size
    height: 2.4 * size
    clip: true

    Rectangle {
        objectName: "halo"
        visible: dot.pulsing
        anchors.centerIn: parent
        width: dot.size * (1 + 1.4 * dot.v)
        height: width
        radius: width / 2
        color: Theme.alpha(dot.tint, (1 - dot.v) * 0.45)
    }
    Rectangle {
        anchors.centerIn: parent
        width: dot.size
        height: dot.size
        radius: dot.size / 2
        color: dot.tint
    }
    NumberAnimation on v {
        from: 0
        to: 1
        duration: 1800
        loops: Animation.Infinite
        running: dot.pulsing
    }
}
