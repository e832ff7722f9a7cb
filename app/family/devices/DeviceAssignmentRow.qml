import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// Whose device it is, as a small pill; tapping it gives the device to a child or moves it.
Rectangle {
    id: row
    property string childName
    signal tapped

    readonly property bool hasChild: childName !== ""
    readonly property color amber: "#E9970C"

    implicitWidth: content.implicitWidth + 18
    implicitHeight: 30
    radius: 15
    color: hasChild ? Theme.cardSurface : Theme.alpha(amber, 0.14)
    border.width: hasChild ? 1 : 0
    border.color: Theme.outlineVariant

    PlainToolTip { visible: hover.hovered; text: row.hasChild ? "Change child" : "Give this device to a child" }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        LetterAvatar {
            visible: row.hasChild
            anchors.verticalCenter: parent.verticalCenter
            name: row.childName
            size: 22
        }
        DevicesIcon {
            visible: !row.hasChild
            anchors.verticalCenter: parent.verticalCenter
            width: 16; height: 16
            name: "person_add"
            color: row.amber
        }
        Text {
            objectName: "assignmentText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 150)
            elide: Text.ElideRight
            text: row.hasChild ? row.childName : "Give to a child"
            font: KitRules.font(13, 600)
            color: row.hasChild ? Theme.foreground : row.amber
            textFormat: Text.PlainText
        }
        DevicesIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16; height: 16
            name: "arrow_drop_down"
            color: row.hasChild ? Theme.mutedText : row.amber
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: row.tapped() }
}
