import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// "Turn off protection?": closes with true only on "Turn off".
AppDialog {
    id: dialog
    preferredWidth: 420

    IconBadge {
        icon: "power"
        size: 52
        tint: "#E5484D"
        filled: true
    }
    ThemeText {
        width: parent.width
        textStyle: Theme.dialogTitle
        wrapMode: Text.Wrap
        text: "Turn off protection?"
    }
    ThemeText {
        width: parent.width
        wrapMode: Text.Wrap
        color: Theme.mutedText
        text: "Halcyne stops protecting this device and it leaves your family. To protect it again, pair it from the parent app."
    }
    buttons: [
        ChildTonalButton {
            objectName: "keepProtection"
            text: "Keep protection"
            tint: Theme.mutedText
            background: Item { implicitHeight: 40 }
            onClicked: Presenters.popWithFalse(dialog)
        },
        AbstractButton {
            id: turnOff
            objectName: "confirmTurnOff"
            text: "Turn off"
            leftPadding: 20
            rightPadding: 20
            topPadding: 10
            bottomPadding: 10
            hoverEnabled: true
            Accessible.name: text
            contentItem: Text {
                text: turnOff.text
                font: KitRules.font(14, 600)
                color: "white"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle {
                implicitHeight: 40
                radius: height / 2
                color: turnOff.down ? Qt.darker("#E5484D", 1.12) : turnOff.hovered ? Qt.lighter("#E5484D", 1.06) : "#E5484D"
            }
            onClicked: Presenters.popWithTrue(turnOff)
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    ]
}
