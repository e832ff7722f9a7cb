import QtQuick
import Halcyne

// One tappable row of the Settings page: an icon badge, the title over an optional
// subtitle, and a chevron when the row does something.
Item {
    id: row

    property string icon
    property string title
    property string subtitle
    property var tint: undefined
    property bool hasAction: true
    readonly property bool tinted: tint !== undefined && tint !== null
    signal activated()

    implicitHeight: Math.max(40, texts.implicitHeight) + 20
    Accessible.role: Accessible.Button
    Accessible.name: row.title

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: hover.hovered && row.hasAction ? Theme.alpha(Theme.foreground, tap.pressed ? 0.08 : 0.04) : "transparent"
    }
    IconBadge {
        id: badge
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        icon: row.icon
        tint: row.tint
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 14
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ThemeText {
            width: parent.width
            text: row.title
            font: KitRules.font(15, 600)
            color: row.tinted ? row.tint : Theme.foreground
            wrapMode: Text.Wrap
        }
        ThemeText {
            visible: row.subtitle !== ""
            width: parent.width
            text: row.subtitle
            textStyle: Theme.bodySmall
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
    }
    KitIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: row.hasAction ? 20 : 0
        height: 20
        visible: row.hasAction
        name: "chevron_right"
        color: Theme.mutedText
    }
    HoverHandler {
        id: hover
        cursorShape: row.hasAction ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        id: tap
        enabled: row.hasAction
        onTapped: row.activated()
    }
}
