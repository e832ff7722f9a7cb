import QtQuick
import Halcyne

// Wraps a view that draws its own title area (the parent shell's top bar and side
// rail). While it is mounted it counts in AppNotifiers.ownTitleBarCount, and its empty
// parts drag the window (a double-click maximises or restores it).
Item {
    id: marker

    default property alias content: holder.data
    property WindowControls controls: null

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    OwnTitleBarRegistration {}

    WindowDragArea {
        anchors.fill: parent
        controls: marker.controls ? marker.controls : fallback
    }
    WindowControls {
        id: fallback
        window: marker.Window.window
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
