import QtQuick
import Halcyne

// One event of an activity timeline: the kind's tinted icon on the timeline, the
// title and the muted detail line. Every text here is plain: subjects, categories and
// device names come from outside.
Item {
    id: row

    required property string title
    required property string detail
    required property string icon
    required property string tint
    required property bool isLast

    implicitHeight: Math.max(36, texts.implicitHeight)

    IconTile {
        id: marker
        height: row.height
        icon: row.icon
        tint: row.tint !== "" ? row.tint : Theme.accent
        isLast: row.isLast
    }
    Column {
        id: texts
        anchors.left: marker.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        topPadding: 5
        bottomPadding: row.isLast ? 0 : 16
        spacing: 2
        Text {
            objectName: "eventTitle"
            width: parent.width
            text: row.title
            font: KitRules.font(14, 600)
            color: Theme.foreground
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            objectName: "eventDetail"
            width: parent.width
            visible: row.detail !== ""
            text: row.detail
            font: KitRules.font(12.5, 400)
            color: Theme.mutedText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
