import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A text button of the account forms, in the accent colour.
AbstractButton {
    id: button

    padding: 10
    leftPadding: 14
    rightPadding: 14
    hoverEnabled: true
    Accessible.name: button.text

    contentItem: Text {
        text: button.text
        color: Theme.accent
        opacity: button.enabled ? 1 : 0.45
        font: Theme.labelLarge.font
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.alpha(Theme.accent, button.down ? 0.14 : button.hovered && button.enabled ? 0.08 : 0)
    }
    HoverHandler { cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
