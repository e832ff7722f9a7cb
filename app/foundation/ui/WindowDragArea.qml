import QtQuick
import Halcyne

// An empty area of the window's chrome: dragging it moves the window, a double-click
// maximises or restores it. Controls placed above it keep their own clicks.
Item {
    id: area

    required property WindowControls controls

    TapHandler {
        acceptedButtons: Qt.LeftButton
        onDoubleTapped: area.controls.toggleMaximize()
    }
    DragHandler {
        target: null
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: if (active) area.controls.startDrag()
    }
}
