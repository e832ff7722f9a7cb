pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A drop-down of fixed choices; `chosen(index)` reports a pick, `currentIndex` follows
// the rules back.
ComboBox {
    id: box
    signal chosen(int index)

    implicitWidth: 150
    implicitHeight: 40
    font: Theme.labelLarge.font
    onActivated: (index) => box.chosen(index)

    contentItem: Text {
        leftPadding: 14
        rightPadding: 30
        text: box.displayText
        font: box.font
        color: Theme.foreground
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    indicator: Text {
        x: box.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        text: "▾"
        color: Theme.mutedText
        font.pixelSize: 14
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.cardSurface
        border.width: 1
        border.color: box.activeFocus ? Theme.accent : Theme.outlineVariant
    }
    delegate: ItemDelegate {
        id: entry
        required property int index
        required property string modelData
        width: box.width
        highlighted: box.highlightedIndex === index
        contentItem: Text {
            text: entry.modelData
            font: box.font
            color: entry.highlighted ? Theme.accent : Theme.foreground
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: entry.highlighted ? Theme.alpha(Theme.accent, 0.10) : "transparent"
        }
    }
    popup: Popup {
        y: box.height + 4
        width: box.width
        padding: 6
        implicitHeight: contentItem.implicitHeight + 12
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
        }
        background: Rectangle {
            radius: 14
            color: Theme.surface
            border.width: 1
            border.color: Theme.outlineVariant
        }
    }
}
