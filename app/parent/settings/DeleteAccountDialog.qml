import QtQuick
import Halcyne

// Deleting the account. "Delete" closes the dialog with the password as typed;
// "Cancel" with false.
AppDialog {
    id: dialog
    preferredWidth: 420

    IconBadge {
        size: 52
        icon: "delete_forever"
        tint: "#E5484D"
    }
    ThemeText {
        width: parent.width
        text: "Delete your account?"
        textStyle: Theme.dialogTitle
        wrapMode: Text.Wrap
    }
    ThemeText {
        width: parent.width
        text: "This cannot be undone. Your children's devices stop being protected."
        textStyle: Theme.bodyMedium
        color: Theme.mutedText
        wrapMode: Text.Wrap
        bottomPadding: 6
    }
    PageTextField {
        id: password
        objectName: "deletePasswordField"
        width: parent.width
        label: "Password"
        secret: true
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
    }
    buttons: [
        PageActionButton {
            objectName: "cancelDelete"
            kind: "text"
            text: "Cancel"
            onClicked: Presenters.popWithFalse(dialog)
        },
        PageActionButton {
            objectName: "confirmDelete"
            text: "Delete"
            fill: "#E5484D"
            onClicked: Presenters.popWith(dialog, password.text)
        }
    ]
}
