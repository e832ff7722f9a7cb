import QtQuick
import Halcyne

// Which child a device is for: a tile per child (and "No child" when offered). Closes
// with {"picked": true, "childId"} on confirm, or with nothing.
AppDialog {
    id: picker
    property var children: []
    property string confirmLabel
    property string subtitle
    property string eyebrow
    property bool allowNoChild: false
    property bool hasCurrent: false
    property string currentChildId

    preferredWidth: 520

    ChildPickerState {
        id: choice
        children: picker.children
        allowNoChild: picker.allowNoChild
        hasCurrent: picker.hasCurrent
        currentChildId: picker.currentChildId
    }

    Text {
        visible: picker.eyebrow !== ""
        width: parent.width
        text: picker.eyebrow
        font: KitRules.capitals(KitRules.font(11.5, 700, 1.2))
        color: Theme.accent
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    Text {
        visible: picker.subtitle !== ""
        width: parent.width
        text: picker.subtitle
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Flickable {
        width: parent.width
        height: Math.min(tiles.implicitHeight, (picker.parent ? picker.parent.height : 800) / 2)
        contentHeight: tiles.implicitHeight
        clip: true
        Flow {
            id: tiles
            width: parent.width
            spacing: 12
            topPadding: 8
            Repeater {
                model: choice.entries
                delegate: ChildChoiceTile {
                    required property var modelData
                    objectName: "pickTile:" + modelData.key
                    child: modelData.child
                    selected: modelData.selected
                    current: modelData.current
                    action: () => choice.select(modelData.key)
                }
            }
        }
    }
    buttons: [
        OutlinedActionButton {
            objectName: "pickCancel"
            outlined: false
            text: "Cancel"
            onClicked: Presenters.dismissDialog(picker)
        },
        OutlinedActionButton {
            objectName: "pickConfirm"
            filled: true
            enabled: choice.canConfirm
            text: picker.confirmLabel
            onClicked: choice.confirm(picker)
        }
    ]
}
