import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A single-line field of the account forms with a floating label. `kind` sets its
// keyboard: "email", "password" (obscured with "•"), "code" (digits only) or "text".
// Passwords and codes are secrets: the input method is told so and offers no
// predictions. Enter submits nothing; only the form's buttons do.
TextField {
    id: field

    property string label
    property string kind: "text"
    readonly property bool secret: kind === "password" || kind === "code"
    readonly property bool floated: activeFocus || text.length > 0

    echoMode: kind === "password" ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    passwordMaskDelay: 0
    inputMethodHints: {
        switch (kind) {
        case "password":
            return Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase;
        case "code":
            return Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText;
        case "email":
            return Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase;
        }
        return Qt.ImhNone;
    }
    validator: kind === "code" ? digitsOnly : null
    selectByMouse: true

    implicitHeight: 58
    leftPadding: 16
    rightPadding: 16
    topPadding: 24
    bottomPadding: 8
    color: enabled ? Theme.foreground : Theme.mutedText
    selectionColor: Theme.alpha(Theme.accent, 0.35)
    selectedTextColor: Theme.foreground
    font: Theme.bodyLarge.font
    verticalAlignment: TextInput.AlignVCenter

    Accessible.name: field.label

    RegularExpressionValidator {
        id: digitsOnly
        regularExpression: /[0-9]*/
    }

    background: Rectangle {
        radius: Theme.inputRadius
        color: Theme.inputFill
        opacity: field.enabled ? 1 : 0.7
        border.width: field.activeFocus ? Theme.inputFocusedBorder : Theme.inputBorder
        border.color: field.activeFocus ? Theme.primary : Theme.outlineVariant
    }

    Text {
        id: floatingLabel
        x: field.leftPadding
        y: field.floated ? 8 : (field.height - height) / 2
        width: field.width - field.leftPadding - field.rightPadding
        text: field.label
        elide: Text.ElideRight
        color: field.activeFocus ? Theme.primary : Theme.mutedText
        font: KitRules.font(field.floated ? 12 : 16, 400)
        textFormat: Text.PlainText
        Behavior on y {
            NumberAnimation { duration: Theme.reduceMotion ? 0 : 140; easing.type: Easing.OutCubic }
        }
    }
}
