import QtQuick
import Halcyne

// The marker column of a timeline row: a tinted circle and, unless last, a line below.
Item {
    id: tile
    property color tint: Theme.accent
    property bool isLast: false
    property string icon
    width: 36
    implicitHeight: 32

    Rectangle {
        id: circle
        width: 32
        height: 32
        radius: 16
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.alpha(tile.tint, Theme.dark ? 0.22 : 0.12)
        KitIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            name: tile.icon
            color: tile.tint
        }
    }
    Rectangle {
        visible: !tile.isLast
        width: 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: circle.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        color: Theme.raisedSurface
    }
}
