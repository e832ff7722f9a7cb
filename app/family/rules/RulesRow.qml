import QtQuick
import Halcyne

// One row of a rules card: an optional icon, a title with an optional subtitle, and a
// control at the right. Titles and subtitles are plain text (they may come from outside).
Item {
    id: row
    property string title
    property string subtitle
    property string icon
    property color iconTint: Theme.accent
    property bool tappable: false
    default property alias trailing: trailingHolder.data
    signal tapped

    width: parent ? parent.width : 300
    implicitHeight: Math.max(56, texts.implicitHeight + 20, trailingHolder.childrenRect.height + 12)
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: -8
        anchors.rightMargin: -8
        radius: 12
        color: Theme.alpha(Theme.accent, 0.06)
        visible: row.tappable && hover.hovered
    }
    RulesIcon {
        id: leadIcon
        visible: row.icon !== ""
        width: 22
        height: 22
        name: row.icon
        color: row.iconTint
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        id: texts
        anchors.left: leadIcon.visible ? leadIcon.right : parent.left
        anchors.leftMargin: leadIcon.visible ? 14 : 0
        anchors.right: trailingHolder.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ThemeText {
            width: parent.width
            textStyle: Theme.listTileTitle
            text: row.title
            wrapMode: Text.Wrap
        }
        ThemeText {
            width: parent.width
            visible: row.subtitle !== ""
            textStyle: Theme.bodySmall
            color: Theme.mutedText
            text: row.subtitle
            wrapMode: Text.Wrap
        }
    }
    Item {
        id: trailingHolder
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
    HoverHandler {
        id: hover
        enabled: row.tappable
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: row.tappable
        onTapped: row.tapped()
    }
}
