import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A small rounded chip: a filter chip (selectable) or a removable entry (a close mark).
// Its label is plain text.
AbstractButton {
    id: chip
    property bool selected: false
    property bool removable: false
    signal removeRequested

    implicitHeight: 34
    implicitWidth: label.implicitWidth + (removable ? 44 : 28)
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5

    contentItem: Item {}
    background: Rectangle {
        radius: height / 2
        color: chip.selected ? Theme.alpha(Theme.accent, Theme.dark ? 0.30 : 0.16)
             : chip.hovered ? Theme.alpha(Theme.accent, 0.08) : "transparent"
        border.width: 1
        border.color: chip.selected ? Theme.accent : Theme.outlineVariant
    }
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: 14
        text: chip.text
        font: Theme.chipLabel.font
        color: chip.selected ? Theme.accent : Theme.foreground
        textFormat: Text.PlainText
    }
    Text {
        visible: chip.removable
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 12
        text: "✕"
        font.pixelSize: 12
        color: Theme.mutedText
        textFormat: Text.PlainText
        TapHandler { onTapped: chip.removeRequested() }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
