import QtQuick
import Halcyne

// "Rename device": the name field (Enter saves). Closes with true to save, false or
// nothing to cancel; the flow reads the name from `field`.
AppDialog {
    id: dialog
    property DialogFieldValue field
    property string deviceName // given by the flow with the field; the title does not name it

    title: "Rename device"
    preferredWidth: 420

    DeviceIconBadge { icon: "edit"; filled: true; size: 44 }
    PageTextField {
        id: nameField
        objectName: "renameField"
        width: Math.min(parent.width, 380)
        label: "Name, like \"Ryan's laptop\""
        Component.onCompleted: {
            nameField.text = dialog.field ? dialog.field.text : "";
            nameField.input.forceActiveFocus();
        }
        onTextChanged: if (dialog.field) dialog.field.text = nameField.text
        onAccepted: Presenters.popWithTrue(dialog)
    }
    buttons: [
        OutlinedActionButton {
            objectName: "renameCancel"
            outlined: false
            text: "Cancel"
            onClicked: Presenters.popWithFalse(dialog)
        },
        OutlinedActionButton {
            objectName: "renameSave"
            filled: true
            text: "Save"
            onClicked: Presenters.popWithTrue(dialog)
        }
    ]
}
