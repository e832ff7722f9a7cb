import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The account form's main button: a filled stadium whose label shows a spinner while
// the form is busy. Disabled while busy.
AbstractButton {
    id: button

    property bool busy: false

    implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 52
    leftPadding: 22
    rightPadding: 22
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: button.text

    TextMetrics {
        id: metrics
        font: Theme.buttonLabel.font
        text: button.text
    }

    // The label is centred in the button: the content item only gives it room.
    contentItem: Item {
        implicitWidth: 160
        implicitHeight: 20
        BusyLabel {
            anchors.centerIn: parent
            // Sized from the text itself: a width taken from the label's own implicit
            // width would stay at an earlier, shorter text's.
            width: Math.min(Math.ceil(metrics.advanceWidth) + 2 + (button.busy ? 26 : 0), parent.width)
            text: button.text
            busy: button.busy
            color: Theme.onPrimary
            font: Theme.buttonLabel.font
        }
    }
    background: Rectangle {
        radius: height / 2
        color: !button.enabled ? Theme.alpha(Theme.filledButton, button.busy ? 0.6 : 0.38)
             : button.down ? Qt.darker(Theme.filledButton, 1.12)
             : button.hovered ? Qt.lighter(Theme.filledButton, 1.08) : Theme.filledButton
    }
    HoverHandler { cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
