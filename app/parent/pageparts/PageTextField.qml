import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A labelled one-line field in the theme's input style; the label stays above the
// field whatever it holds. Secrets set `secret`; Enter in the field emits `accepted`.
Column {
    id: field

    signal accepted
    property string label
    property bool secret: false
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    readonly property alias input: input

    spacing: 6

    ThemeText {
        objectName: "fieldLabel"
        width: parent.width
        text: field.label
        textStyle: Theme.labelLarge
        color: Theme.mutedText
    }
    TextField {
        id: input
        width: parent.width
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        font: Theme.bodyLarge.font
        color: Theme.foreground
        selectionColor: Theme.alpha(Theme.accent, 0.35)
        padding: 14
        onAccepted: field.accepted()
        background: Rectangle {
            radius: Theme.inputRadius
            color: Theme.inputFill
            border.width: input.activeFocus ? Theme.inputFocusedBorder : Theme.inputBorder
            border.color: input.activeFocus ? Theme.accent : Theme.outlineVariant
        }
    }
}
