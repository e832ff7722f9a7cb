import QtQuick
import Halcyne

// A loading placeholder: a rounded box with a sheen band sweeping across it. The sheen
// keeps running when motion is reduced.
Rectangle {
    id: box
    property real cornerRadius: 12
    property real v // starts at 0; driven by the animation below
    readonly property color base: Theme.dark ? "#221C38" : "#EDE8F7"
    readonly property color highlight: Theme.dark ? "#2D2548" : "#F8F5FF"
    // The band, in fractions of the width: base at b, highlight at m, base at e.
    readonly property real b: (3 * v - 1.5 + 1) / 2
    readonly property real e: (3 * v - 0.5 + 1) / 2
    readonly property real m: (b + e) / 2

    function shade(x) {
        if (x <= b || x >= e)
            return base
        const t = x < m ? (x - b) / (m - b) : (e - x) / (e - m)
        return Qt.rgba(base.r + (highlight.r - base.r) * t, base.g + (highlight.g - base.g) * t,
                       base.b + (highlight.b - base.b) * t, 1)
    }
    function clampUnit(x) { return Math.max(0, Math.min(1, x)) }

    width: parent ? parent.width : 100
    implicitHeight: 16
    radius: cornerRadius
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: box.shade(0) }
        GradientStop { position: box.clampUnit(box.b); color: box.shade(box.clampUnit(box.b)) }
        GradientStop { position: box.clampUnit(box.m); color: box.shade(box.clampUnit(box.m)) }
        GradientStop { position: box.clampUnit(box.e); color: box.shade(box.clampUnit(box.e)) }
        GradientStop { position: 1; color: box.shade(1) }
    }
    NumberAnimation on v {
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
        running: true
    }
}
