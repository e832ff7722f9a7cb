import QtQuick
import QtQuick.Window
import Halcyne

// The brand glyph bobbing 6 px above and below its place; it keeps moving when motion
// is reduced.
Item {
    id: floating
    property real windowWidth: Window.window ? Window.window.width : 0
    readonly property int glyphSize: KitRules.floatingGlyphSize(windowWidth)
    property real y01 // starts at 0; driven by the animation below

    width: glyphSize
    height: glyphSize + 12

    BrandGlyph {
        objectName: "glyph"
        size: floating.glyphSize
        y: 6 + 12 * floating.y01 - 6
    }
    SequentialAnimation on y01 {
        loops: Animation.Infinite
        running: true
        NumberAnimation { from: 0; to: 1; duration: 4000; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOutCurve }
        NumberAnimation { from: 1; to: 0; duration: 4000; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeInOutCurve }
    }
}
