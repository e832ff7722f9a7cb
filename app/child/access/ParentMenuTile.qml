import QtQuick
import Halcyne

// One choice of the parent menu: icon, title, a line under it, and optionally a body
// (the pause chooser) or a tap action.
Rectangle {
    id: tile
    property string icon
    property string title
    property string subtitle
    property var action: null
    property bool danger: false
    property bool highlighted: false
    default property alias body: bodyHolder.data
    readonly property bool hasAction: typeof action === "function"
    readonly property color red: "#E5484D"

    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: highlighted ? Theme.alpha(Theme.accent, Theme.dark ? 0.16 : 0.07) : Theme.surface
    border.width: 1
    border.color: highlighted ? Theme.alpha(Theme.accent, 0.5) : danger ? Theme.alpha(red, 0.3) : Theme.raisedSurface
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    Accessible.role: hasAction ? Accessible.Button : Accessible.Grouping
    Accessible.name: title

    Rectangle {
        // The press highlight over the whole tile.
        anchors.fill: parent
        radius: tile.radius
        color: Theme.alpha(tile.danger ? tile.red : Theme.accent, 0.10)
        opacity: tile.hasAction && tap.pressed ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    TapHandler {
        id: tap
        enabled: tile.hasAction
        onTapped: {
            const run = tile.action
            run.call(tile)
        }
    }
    HoverHandler {
        enabled: tile.hasAction
        cursorShape: Qt.PointingHandCursor
    }

    Column {
        id: column
        x: 16
        y: 16
        width: tile.width - 32
        spacing: 0
        Item {
            width: parent.width
            implicitHeight: Math.max(badge.height, texts.implicitHeight)
            IconBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                icon: tile.icon
                size: 44
                tint: tile.danger ? tile.red : undefined
                filled: tile.highlighted
            }
            Column {
                id: texts
                anchors.left: badge.right
                anchors.leftMargin: 14
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    text: tile.title
                    font: KitRules.font(15.5, 700)
                    color: tile.danger ? tile.red : Theme.foreground
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    text: tile.subtitle
                    font: KitRules.font(13.5, 400)
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
            KitIcon {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.hasAction
                width: tile.hasAction ? 20 : 0
                height: 20
                name: "chevron_right"
                color: Theme.mutedText
            }
        }
        Column {
            id: bodyHolder
            width: parent.width
        }
    }
}
