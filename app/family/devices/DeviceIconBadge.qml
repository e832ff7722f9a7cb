import QtQuick
import Halcyne

// The kit's icon badge with the devices pages' icons: a rounded square holding an
// icon, tinted, filled with a colour, or on the brand gradient.
Rectangle {
    id: badge
    property string icon
    property real size: 36
    property var tint: undefined // a colour, or undefined for the accent (tinted) or the gradient (filled)
    property bool filled: false
    readonly property bool hasTint: tint !== undefined && tint !== null
    readonly property color shade: hasTint ? tint : Theme.accent

    width: size
    height: size
    radius: 0.32 * size
    color: filled ? (hasTint ? shade : "transparent") : Theme.alpha(shade, Theme.dark ? 0.18 : 0.10)

    BrandGradientBox {
        anchors.fill: parent
        radius: badge.radius
        visible: badge.filled && !badge.hasTint
    }
    DevicesIcon {
        anchors.centerIn: parent
        width: 0.5 * badge.size
        height: width
        name: badge.icon
        color: badge.filled ? "white" : badge.shade
    }
}
