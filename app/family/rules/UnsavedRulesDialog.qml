import QtQuick
import Halcyne

// Asked when the parent leaves a child's page with unsaved rules; closes with "save",
// "discard", or without a value ("Keep editing").
AppDialog {
    id: dialog
    property string childName

    preferredWidth: 420
    RulesBadge {
        icon: "save"
        size: 52
    }
    ThemeText {
        width: parent.width
        textStyle: Theme.dialogTitle
        text: "Save your changes?"
        wrapMode: Text.Wrap
    }
    ThemeText {
        width: parent.width
        wrapMode: Text.Wrap
        color: Theme.mutedText
        text: "You changed " + dialog.childName + "'s rules but didn't save them."
    }
    buttons: [
        RulesTextButton {
            objectName: "discardButton"
            text: "Discard"
            onClicked: Presenters.popWith(dialog, "discard")
        },
        RulesTextButton {
            objectName: "keepEditingButton"
            text: "Keep editing"
            onClicked: Presenters.dismissDialog(dialog)
        },
        FilledButton {
            objectName: "saveButton"
            text: "Save"
            onClicked: Presenters.popWith(dialog, "save")
        }
    ]
}
