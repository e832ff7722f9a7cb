import QtQuick
import Halcyne

// An indeterminate spinner: a turning arc.
KitArc {
    id: arc
    property real size: 16
    width: size
    height: size
    strokeWidth: 2.2
    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: arc.visible
    }
}
