import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// One alert kind's switch. The switch shows the row's current push value and is
// disabled while that value is being saved.
Item {
    id: row

    required property SettingsPageController controller
    required property string kind
    required property string label
    required property bool push
    required property bool busy
    required property string subtitle

    objectName: "notifyRow_" + kind
    implicitHeight: Math.max(texts.implicitHeight, 32) + 18

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: toggle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ThemeText {
            objectName: "notifyLabel"
            width: parent.width
            text: row.label
            font: KitRules.font(15, 500)
            color: Theme.foreground
            wrapMode: Text.Wrap
        }
        ThemeText {
            objectName: "notifySubtitle"
            width: parent.width
            text: row.subtitle
            textStyle: Theme.bodySmall
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
    }
    AbstractButton {
        id: toggle
        objectName: "notifySwitch"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 32
        enabled: !row.busy
        checked: row.push
        Accessible.role: Accessible.CheckBox
        Accessible.name: row.label
        onClicked: row.controller.setNotification(row.kind, !row.push)
        background: Rectangle {
            radius: height / 2
            color: row.push ? Theme.switchTrackOn : Theme.alpha(Theme.foreground, 0.12)
            border.width: row.push ? 0 : 1
            border.color: Theme.outline
            opacity: toggle.enabled ? 1 : 0.6
            Rectangle {
                width: row.push ? 24 : 18
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                x: row.push ? parent.width - width - 4 : 7
                color: row.push ? "white" : Theme.outline
                Behavior on x { enabled: !Theme.reduceMotion; NumberAnimation { duration: 140 } }
            }
        }
        contentItem: Item {}
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
