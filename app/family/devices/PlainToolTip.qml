import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A tooltip whose text is shown as plain text (names and check ids come from devices).
ToolTip {
    id: tip
    delay: 500
    contentItem: Text {
        objectName: "toolTipText"
        text: tip.text
        font: KitRules.font(12.5, 500)
        color: Theme.toastText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: 8
        color: Theme.toastBackground
    }
}
