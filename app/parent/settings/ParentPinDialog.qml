import QtQuick
import Halcyne

// The parent PIN dialog. "Save" closes it with the two texts as typed; "Cancel" with
// false. The service decides which PINs it accepts.
AppDialog {
    id: dialog
    preferredWidth: 420

    IconBadge {
        size: 52
        icon: "pin"
        filled: true
    }
    ThemeText {
        width: parent.width
        text: "Parent PIN"
        textStyle: Theme.dialogTitle
    }
    PageTextField {
        id: pin
        objectName: "newPinField"
        width: parent.width
        label: "New PIN (6\u20138 digits)"
        secret: true
        maximumLength: 8
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData
    }
    PageTextField {
        id: password
        objectName: "pinPasswordField"
        width: parent.width
        label: "Your account password"
        secret: true
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
    }
    buttons: [
        PageActionButton {
            objectName: "cancelPin"
            kind: "text"
            text: "Cancel"
            onClicked: Presenters.popWithFalse(dialog)
        },
        PageActionButton {
            objectName: "savePin"
            text: "Save"
            onClicked: Presenters.popWith(dialog, { pin: pin.text, password: password.text })
        }
    ]
}
