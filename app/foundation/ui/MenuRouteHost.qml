import QtQuick
import Halcyne

// A popup-menu route: no dimming; a tap outside closes it. The content sits at
// (menuX, menuY), kept inside the layer, on a surface card with radius 16.
FocusScope {
    id: host

    required property AppNavigator navigator
    required property int routeId
    property var content
    property var contentProperties: ({})
    property real menuX: 0
    property real menuY: 0
    signal closed

    anchors.fill: parent
    focus: true

    function close() { host.closed(); }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: host.navigator.barrierTapped(host.routeId)
    }

    Rectangle {
        x: Math.max(8, Math.min(host.menuX, host.width - width - 8))
        y: Math.max(8, Math.min(host.menuY, host.height - height - 8))
        width: holder.width
        height: holder.height
        radius: Theme.popupRadius
        color: Theme.surface
        border.width: 1
        border.color: Theme.outlineVariant
        RouteContent {
            id: holder
            content: host.content
            contentProperties: host.contentProperties
            onItemChanged: if (item) host.navigator.attachItem(host.routeId, item)
        }
    }
}
