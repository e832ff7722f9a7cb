import QtQuick
import Halcyne

// A circular progress indicator in the primary colour (an anti-aliased turning arc).
KitArc {
    id: spinner

    implicitWidth: 30
    implicitHeight: 30
    strokeWidth: 3
    color: Theme.primary

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
        running: spinner.visible
    }
}
