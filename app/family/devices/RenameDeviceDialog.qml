import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// "Rename device": the name field (Enter saves). Closes with true to save, false or
// nothing to cancel; the flow reads the name from `field`.
AppDialog {
    id: dialog
    property DialogFieldValue field

    title: "Rename device"
    preferredWidth: 420

    DeviceIconBadge { icon: "edit"; filled: true; size: 44 }
    TextField {
        id: input
        objectName: "renameField"
        width: Math.min(parent.width, 380)
        placeholderText: "Name, like \"Ryan's laptop\""
        focus: true
        selectByMouse: true
        Component.onCompleted: {
            input.text = dialog.field ? dialog.field.text : "";
            input.forceActiveFocus();
        }
        onTextChanged: if (dialog.field) dialog.field.text = input.text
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
