import QtQuick
import Halcyne

// Three pulse rings behind a waiting icon.
Item {
    id: glow
    property real size: 40
    default property alias content: holder.data
    width: size
    height: size

    PulseRingsPainter {
        id: rings
        objectName: "pulseRings"
        anchors.fill: parent
        visible: !Theme.reduceMotion
        color: Theme.accent
        NumberAnimation on progress {
            from: 0
            to: 1
            duration: 2600
            loops: Animation.Infinite
            running: !Theme.reduceMotion
        }
    }
    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
