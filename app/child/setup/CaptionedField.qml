import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A filled text field with its label above it. What is typed is plain text.
Column {
    id: field

    property string label
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias font: input.font
    property alias input: input
    signal edited(string text)
    signal accepted

    spacing: 6

    Text {
        text: field.label
        font: KitRules.font(13, 600)
        color: Theme.mutedText
        textFormat: Text.PlainText
    }
    TextField {
        id: input
        width: field.width
        padding: 14
        color: Theme.foreground
        font: Theme.bodyLarge.font
        selectByMouse: true
        Accessible.name: field.label
        background: Rectangle {
            radius: Theme.inputRadius
            color: Theme.inputFill
            border.width: input.activeFocus ? 1.8 : 1
            border.color: input.activeFocus ? Theme.primary : Theme.outlineVariant
        }
        onTextEdited: field.edited(text)
        onAccepted: field.accepted()
    }
}
