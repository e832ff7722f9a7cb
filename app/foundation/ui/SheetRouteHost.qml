import QtQuick
import Halcyne

// One bottom-sheet route: a dimming barrier (a tap dismisses the sheet) and a
// surface-coloured sheet sliding up from the bottom, its content in a vertical scroll
// view with padding 22 at the sides and bottom, lifted above an on-screen keyboard. The
// sheet is as tall as its content, up to the window less Theme.sheetTopClearance; only
// a taller content scrolls, and then a scroll bar shows it.
FocusScope {
    id: host

    required property AppNavigator navigator
    required property int routeId
    property var content
    property var contentProperties: ({})
    property real progress // starts at 0; driven by the animations below
    readonly property alias contentItem: holder.item
    signal closed

    anchors.fill: parent
    focus: true

    function close() { exitAnimation.start(); }

    Rectangle {
        objectName: "sheetBarrier"
        anchors.fill: parent
        color: Theme.alpha(Theme.scrim, 0.54)
        opacity: host.progress
        Accessible.name: "Close"
        MouseArea {
            anchors.fill: parent
            onClicked: host.navigator.barrierTapped(host.routeId)
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        id: sheet
        objectName: "sheet"
        // The typed InputMethod singleton (the same input method as Qt.inputMethod).
        readonly property real keyboard: InputMethod.visible ? InputMethod.keyboardRectangle.height : 0
        width: Math.min(parent.width, 640)
        height: Math.min(flick.contentHeight, parent.height - Theme.sheetTopClearance - keyboard)
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - keyboard - height * host.progress
        color: Theme.surface
        radius: 28
        MouseArea { anchors.fill: parent } // taps on the sheet stay on it

        Rectangle { // squares off the bottom corners
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.leftMargin: 22
            anchors.rightMargin: 22
            clip: true
            contentWidth: width
            contentHeight: holder.height + 22 // padding 22 at the bottom, none on top
            boundsBehavior: Flickable.StopAtBounds
            RouteContent {
                id: holder
                width: flick.width
                content: host.content
                contentProperties: host.contentProperties
                onItemChanged: {
                    if (!item)
                        return;
                    item.width = Qt.binding(() => flick.width);
                    host.navigator.attachItem(host.routeId, item);
                }
            }
        }

        // Shows that a taller content scrolls: a thin bar on the sheet's own edge, below
        // its rounded corner. Drawn here rather than with the Controls' scroll bar, which
        // would load that library with the sheet host at start.
        Rectangle {
            objectName: "sheetScrollBar"
            readonly property real track: sheet.height - sheet.radius - 4
            visible: flick.contentHeight > flick.height + 1
            x: sheet.width - width - 4
            y: sheet.radius + flick.visibleArea.yPosition * track
            width: 4
            height: Math.max(24, flick.visibleArea.heightRatio * track)
            radius: 2
            color: Theme.onSurfaceVariant
            opacity: flick.moving ? 0.6 : 0.35
        }
    }

    NumberAnimation on progress {
        id: enterAnimation
        from: 0; to: 1; duration: 250
        easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve
    }
    SequentialAnimation {
        id: exitAnimation
        ScriptAction { script: enterAnimation.stop() }
        NumberAnimation {
            target: host; property: "progress"; to: 0; duration: 200 * host.progress
            easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutReversedCurve
        }
        ScriptAction { script: host.closed() }
    }
}
