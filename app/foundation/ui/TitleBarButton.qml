import QtQuick
import Halcyne

// One window button: a rounded box that fills on hover (red for close), its icon
// centred; the tooltip shows after the pointer rests 600 ms.
Item {
    id: button

    property string icon
    property string tooltip
    property real size: 32
    property real iconSize: 16
    property bool isClose: false
    property bool showTooltip: true
    readonly property bool hovered: mouse.containsMouse
    signal activated

    // The tooltip is built on the first hover, then kept: a tooltip is a popup with its
    // own text, too dear to build for every button before the window's first frame.
    onHoveredChanged: {
        if (button.hovered && !tooltipLoader.item)
            tooltipLoader.setSource(Qt.resolvedUrl("WindowButtonTooltip.qml"), { button: button });
    }

    width: size + 4 + 4
    height: size
    Accessible.role: Accessible.Button
    Accessible.name: tooltip

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        radius: 12
        color: !button.hovered ? "transparent" : button.isClose ? Theme.error : Theme.cardSurface
        Behavior on color { ColorAnimation { duration: 140 } }

        UiIcon {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            name: button.icon
            color: button.hovered && button.isClose ? "#FFFFFF" : Theme.alpha(Theme.foreground, 0.75)
            Behavior on color { ColorAnimation { duration: 140 } }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.activated()
    }

    Loader { id: tooltipLoader }
}
