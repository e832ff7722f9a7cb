import QtQuick
import Halcyne

// The success burst: particles, a gradient disc and a tick, played once.
Item {
    id: sweep
    property real size: 110
    width: 198
    height: 198

    CelebrationBurstPainter {
        id: burst
        objectName: "burstPainter"
        anchors.fill: parent
        reach: sweep.size
        progress: Theme.reduceMotion ? 1 : 0
    }
    NumberAnimation {
        id: clock
        target: burst
        property: "progress"
        from: 0
        to: 1
        duration: 1300
    }
    Component.onCompleted: {
        if (!Theme.reduceMotion)
            clock.start()
    }
}
