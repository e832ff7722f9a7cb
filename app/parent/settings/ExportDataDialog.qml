import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// Everything the service stores about the family, as indented JSON, selectable and
// never read as markup.
AppDialog {
    id: dialog

    property string text

    title: "Your data"
    preferredWidth: 568

    ScrollView {
        width: Math.min(520, parent.width)
        height: 400
        clip: true
        TextArea {
            objectName: "exportText"
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAnywhere
            text: dialog.text
            font.family: "monospace"
            font.pixelSize: 13
            color: Theme.foreground
            selectionColor: Theme.alpha(Theme.accent, 0.35)
            background: Rectangle {
                radius: 12
                color: Theme.cardSurface
            }
        }
    }
    buttons: [
        PageActionButton {
            objectName: "closeExport"
            text: "Close"
            onClicked: Presenters.dismissDialog(dialog)
        }
    ]
}
