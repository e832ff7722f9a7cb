import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The theme's filled button: a stadium in the filled-button colour with white text of
// the label style at 15 px, weight 600, padding 22 × 16.
AbstractButton {
    id: button

    leftPadding: 22
    rightPadding: 22
    topPadding: 16
    bottomPadding: 16
    hoverEnabled: true
    font: Theme.buttonLabel.font

    contentItem: Text {
        text: button.text
        font: button.font
        color: Theme.onPrimary
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: button.enabled ? 1 : 0.6
    }
    background: Rectangle {
        implicitHeight: 48
        radius: height / 2
        color: !button.enabled ? Theme.alpha(Theme.filledButton, 0.38)
             : button.down ? Qt.darker(Theme.filledButton, 1.12)
             : button.hovered ? Qt.lighter(Theme.filledButton, 1.08) : Theme.filledButton
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
