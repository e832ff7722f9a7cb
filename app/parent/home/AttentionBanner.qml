import QtQuick
import Halcyne

// A tinted notice with an icon: the PIN reminder and devices that need attention.
// The text (device names) is plain text.
Rectangle {
    id: banner

    property string icon
    property color tint
    required property string text

    implicitHeight: Math.max(36, label.implicitHeight) + 28
    radius: 18
    color: Theme.alpha(tint, Theme.dark ? 0.14 : 0.08)
    border.width: 1
    border.color: Theme.alpha(tint, 0.30)

    IconBadge {
        id: badge
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        icon: banner.icon
        tint: banner.tint
        size: 36
    }
    Text {
        id: label
        objectName: "bannerText"
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: banner.text
        font: KitRules.font(14, 500)
        color: Theme.foreground
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
