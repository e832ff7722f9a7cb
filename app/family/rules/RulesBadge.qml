import QtQuick
import Halcyne

// A rounded square holding one of the rules icons, tinted like the kit's icon badge.
Rectangle {
    id: badge
    property string icon
    property real size: 36
    property color tint: Theme.accent

    width: size
    height: size
    radius: 0.32 * size
    color: Theme.alpha(tint, Theme.dark ? 0.18 : 0.10)
    RulesIcon {
        anchors.centerIn: parent
        width: 0.55 * badge.size
        height: width
        name: badge.icon
        color: badge.tint
    }
}
