import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// An on/off switch in the theme's colours. `switched(on)` reports the new state; the
// owner writes it to the rules, and `checked` follows the rules back.
AbstractButton {
    id: control
    property bool on: false
    signal switched(bool on)

    implicitWidth: 52
    implicitHeight: 32
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    onClicked: control.switched(!control.on)
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    background: Rectangle {
        radius: height / 2
        color: control.on ? Theme.switchTrackOn : Theme.alpha(Theme.mutedText, 0.22)
        border.width: control.on ? 0 : 1.5
        border.color: Theme.alpha(Theme.mutedText, 0.5)
        Rectangle {
            width: control.on ? 22 : 16
            height: width
            radius: width / 2
            x: control.on ? parent.width - width - 5 : 8
            anchors.verticalCenter: parent.verticalCenter
            color: control.on ? "white" : Theme.mutedText
            Behavior on x { NumberAnimation { duration: Theme.reduceMotion ? 0 : 120 } }
        }
    }
    contentItem: Item {}
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
