import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// What the child home shows when this device is not (or no longer) paired.
Flickable {
    id: screen
    signal setUpRequested()

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Column {
        id: column
        width: Math.min(460, screen.width - 48)
        x: (screen.width - width) / 2
        y: Math.max(24, (screen.height - implicitHeight) / 2)
        spacing: 0

        IconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "shield_warning"
            size: 76
            tint: "#E9970C"
        }
        SquareGap { size: 18 }
        ThemeText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: Theme.headlineSmall
            wrapMode: Text.Wrap
            text: "This device isn't protected"
        }
        SquareGap { size: 8 }
        ThemeText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mutedText
            wrapMode: Text.Wrap
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1.5
            text: "It was removed from Halcyne in the parent app, or setup never finished, so no rules apply here. A parent can set it up again in a minute."
        }
        SquareGap { size: 24 }
        PrimaryButton {
            objectName: "setUpProtection"
            width: parent.width
            label: "Set up protection"
            icon: "verified_user"
            action: function() { screen.setUpRequested() }
        }
    }
}
