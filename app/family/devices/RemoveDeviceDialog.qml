import QtQuick
import Halcyne

// "Remove <device>?": the parent's account password confirms it. Closes with true to
// remove; the flow reads the password from `field`. Enter does not confirm.
AppDialog {
    id: dialog
    property DialogFieldValue field
    property string deviceName

    title: "Remove " + deviceName + "?"
    preferredWidth: 440
    maxWidth: Math.min(440, parent ? parent.width - 80 : 440)

    DeviceIconBadge { icon: "delete"; tint: "#E5484D"; size: 44 }
    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: "Protection switches off on the device. To move it to another child instead, use \"Change child\". Enter your account password to confirm."
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        textFormat: Text.PlainText
    }
    PageTextField {
        id: password
        objectName: "removePassword"
        width: parent.width
        label: "Password"
        secret: true
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        Component.onCompleted: password.input.forceActiveFocus()
        onTextChanged: if (dialog.field) dialog.field.text = password.text
    }
    buttons: [
        OutlinedActionButton {
            objectName: "removeCancel"
            outlined: false
            text: "Cancel"
            onClicked: Presenters.popWithFalse(dialog)
        },
        OutlinedActionButton {
            objectName: "removeConfirm"
            filled: true
            tint: "#E5484D"
            text: "Remove"
            onClicked: Presenters.popWithTrue(dialog)
        }
    ]
}
