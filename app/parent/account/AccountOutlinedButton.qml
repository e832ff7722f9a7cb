import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// An outlined stadium button of the account forms.
AbstractButton {
    id: button

    implicitHeight: 50
    leftPadding: 20
    rightPadding: 20
    hoverEnabled: true
    Accessible.name: button.text

    contentItem: Text {
        text: button.text
        color: Theme.accent
        font: Theme.buttonLabel.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.alpha(Theme.accent, button.down ? 0.12 : button.hovered ? 0.06 : 0)
        border.width: Theme.outlinedButtonBorder
        border.color: Theme.alpha(Theme.accent, 0.6)
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
