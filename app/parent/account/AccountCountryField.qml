pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The account's country: a drop-down over the offered countries (each shows its name;
// its value is the code), styled as a form field with the label "Country".
ComboBox {
    id: box

    // [{ code, name }]
    property var countries: []

    model: box.countries
    textRole: "name"
    valueRole: "code"
    implicitHeight: 58
    hoverEnabled: true
    Accessible.name: "Country"

    contentItem: Item {
        Text {
            x: 16
            y: 8
            width: parent.width - 24
            text: "Country"
            color: Theme.mutedText
            font: KitRules.font(12, 400)
            textFormat: Text.PlainText
        }
        Text {
            objectName: "countryText"
            x: 16
            y: 26
            width: parent.width - 24
            text: box.displayText
            color: Theme.foreground
            font: Theme.bodyLarge.font
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    indicator: UiIcon {
        x: box.width - width - 14
        y: (box.height - height) / 2
        width: 22
        height: 22
        name: "expand_more"
        color: Theme.mutedText
    }
    background: Rectangle {
        radius: Theme.inputRadius
        color: Theme.inputFill
        border.width: box.visualFocus || box.popup.visible ? Theme.inputFocusedBorder : box.hovered ? 1.4 : Theme.inputBorder
        border.color: box.visualFocus || box.popup.visible || box.hovered ? Theme.accent : Theme.outlineVariant
    }
    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : box.width
        height: 44
        highlighted: box.highlightedIndex === row.index
        contentItem: Text {
            leftPadding: 6
            text: row.modelData.name
            color: row.index === box.currentIndex ? Theme.accent : Theme.foreground
            font: Theme.bodyLarge.font
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 10
            color: row.highlighted ? Theme.alpha(Theme.accent, 0.10) : "transparent"
        }
    }
    popup: Popup {
        y: box.height + 4
        width: box.width
        implicitHeight: Math.min(contentItem.implicitHeight + 16, 320)
        padding: 8
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }
        background: Rectangle {
            radius: Theme.popupRadius
            color: Theme.surface
            border.width: 1
            border.color: Theme.outlineVariant
        }
    }
}
