import QtQuick
import Halcyne

// A rounded square holding one of the parent icons: tinted with the accent, or filled
// with the brand gradient (the icon then white).
Rectangle {
    id: badge
    property string icon
    property real size: 36
    property bool filled: false
    property color tint: Theme.accent

    width: size
    height: size
    radius: 0.32 * size
    color: filled ? "transparent" : Theme.alpha(tint, Theme.dark ? 0.18 : 0.10)

    BrandGradientBox {
        anchors.fill: parent
        radius: badge.radius
        visible: badge.filled
    }
    ParentIcon {
        anchors.centerIn: parent
        width: 0.5 * badge.size
        height: width
        name: badge.icon
        color: badge.filled ? "white" : badge.tint
    }
}
