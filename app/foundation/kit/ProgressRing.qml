import QtQuick
import Halcyne

// A gradient ring showing a value from 0 to 1 (values outside are clamped), with the
// content centred inside.
Item {
    id: ring
    property real value: 0
    property real size: 120
    property real strokeWidth: 8
    default property alias content: holder.data

    width: size
    height: size

    ProgressRingPainter {
        objectName: "ringPainter"
        anchors.fill: parent
        value: ring.value
        strokeWidth: ring.strokeWidth
        trackColor: Theme.raisedSurface
    }
    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
