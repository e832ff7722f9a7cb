pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A list of sites always blocked or always allowed: a field to add one (the rules
// controller makes a bare host of it, or says why not) and a chip per site.
SectionCard {
    id: editor
    required property ChildRulesController rules
    required property string list
    required property RowsModel sites
    property string hint
    property string refusal: ""

    function add() {
        editor.refusal = editor.rules.addSite(editor.list, field.text);
        if (editor.refusal === "")
            field.clear();
    }

    Column {
        width: parent.width
        spacing: 10
        Item {
            width: parent.width
            height: 48
            TextField {
                id: field
                objectName: "siteField"
                anchors.left: parent.left
                anchors.right: addButton.left
                anchors.rightMargin: 10
                height: parent.height
                padding: 12
                leftPadding: 16
                placeholderText: editor.hint
                placeholderTextColor: Theme.mutedText
                color: Theme.foreground
                font: Theme.bodyLarge.font
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                background: Rectangle {
                    radius: Theme.inputRadius
                    color: Theme.inputFill
                    border.width: field.activeFocus ? 1.8 : 1
                    border.color: editor.refusal !== "" ? Theme.error : field.activeFocus ? Theme.primary : Theme.outlineVariant
                }
                onAccepted: editor.add()
                onTextEdited: editor.refusal = ""
            }
            AbstractButton {
                id: addButton
                objectName: "addSiteButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                Accessible.name: "Add"
                onClicked: editor.add()
                contentItem: Item {}
                background: Rectangle {
                    radius: width / 2
                    color: addButton.down ? Qt.darker(Theme.filledButton, 1.12) : Theme.filledButton
                    RulesIcon {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        name: "add"
                        color: Theme.onPrimary
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
        ThemeText {
            objectName: "siteRefusal"
            visible: editor.refusal !== ""
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: Theme.bodySmall
            color: Theme.error
            text: editor.refusal
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: editor.sites
                delegate: RulesChip {
                    required property string host
                    text: host
                    removable: true
                    onRemoveRequested: editor.rules.removeSite(editor.list, host)
                }
            }
        }
    }
}
