import QtQuick
import Halcyne

// A round avatar: the name's first letter on its palette colour inside a gradient ring,
// with an optional count badge.
Item {
    id: avatar
    property string name
    property real size: 48
    property int badgeCount: 0
    readonly property color avatarColor: KitRules.avatarColor(name)
    readonly property string letter: KitRules.avatarLetter(name)

    width: size
    height: size

    BrandGradientBox {
        anchors.fill: parent
        radius: avatar.size / 2
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.055 * avatar.size
        radius: width / 2
        color: Theme.surface
        Rectangle {
            anchors.fill: parent
            anchors.margins: 0.05 * avatar.size
            radius: width / 2
            color: Theme.alpha(avatar.avatarColor, Theme.dark ? 0.35 : 0.12)
            Text {
                objectName: "avatarLetter"
                anchors.centerIn: parent
                text: avatar.letter
                font: KitRules.font(0.36 * avatar.size, 700, 0, true)
                color: Theme.dark ? "white" : avatar.avatarColor
                textFormat: Text.PlainText
            }
        }
    }
    Rectangle {
        objectName: "avatarBadge"
        visible: avatar.badgeCount !== 0
        height: 20
        width: Math.max(20, countText.implicitWidth + 12)
        radius: 10
        x: avatar.width + 2 - width
        y: -2
        color: "#FF7A6B"
        border.width: 2
        border.color: Theme.surface
        Text {
            id: countText
            anchors.centerIn: parent
            text: String(avatar.badgeCount)
            color: "white"
            font: KitRules.font(11, 700)
        }
    }
}
