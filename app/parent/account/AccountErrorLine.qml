import QtQuick
import Halcyne

// The account form's error line above its main button: an error icon and the message
// in the danger colour, with 14 px below; nothing at all without a message.
Item {
    id: line

    property string message
    readonly property color danger: "#E5484D"

    visible: message !== ""
    implicitHeight: visible ? row.implicitHeight + 14 : 0
    height: implicitHeight

    Row {
        id: row
        width: parent.width
        spacing: 8
        OnboardingIcon {
            id: icon
            width: 18
            height: 18
            name: "error"
            color: line.danger
        }
        Text {
            objectName: "formErrorText"
            width: row.width - icon.width - row.spacing
            anchors.verticalCenter: lineCount > 1 ? undefined : icon.verticalCenter
            text: line.message
            color: line.danger
            font: KitRules.font(14, 500)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
