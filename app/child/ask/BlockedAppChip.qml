import QtQuick
import Halcyne

// The app an unlock request is about, marked as blocked.
Rectangle {
    id: chip
    property string icon: "apps"
    property string name
    property string detail

    implicitHeight: Math.max(42, texts.implicitHeight) + 28
    radius: 18
    color: Theme.cardSurface

    IconBadge {
        id: badge
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        icon: chip.icon
        size: 42
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: pill.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "appName"
            width: parent.width
            text: chip.name
            font: KitRules.font(16, 700)
            color: Theme.foreground
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "appDetail"
            visible: chip.detail !== ""
            width: parent.width
            text: chip.detail
            font: KitRules.font(12.5, 400)
            color: Theme.mutedText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    StatusPill {
        id: pill
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        label: "Blocked"
        tint: "#E5484D"
        icon: "lock"
    }
}
