import QtQuick
import Halcyne

// A tappable chip with a selected state.
Rectangle {
    id: pill
    property string label
    property bool selected: false
    signal tapped()

    implicitHeight: labelText.implicitHeight + 26
    implicitWidth: labelText.implicitWidth + 28
    radius: 14
    color: selected ? Theme.alpha(Theme.accent, Theme.dark ? 0.22 : 0.10) : Theme.surface
    border.width: selected ? 1.6 : 1
    border.color: selected ? Theme.accent : Theme.raisedSurface
    clip: true
    Behavior on border.width { NumberAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: pill.tapped()

    Rectangle {
        // The press highlight, kept inside the chip's shape.
        anchors.fill: parent
        radius: pill.radius
        color: Theme.alpha(Theme.accent, 0.10)
        opacity: tap.pressed ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    Text {
        id: labelText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, pill.width - 16)
        horizontalAlignment: Text.AlignHCenter
        text: pill.label
        color: pill.selected ? Theme.accent : Theme.foreground
        font: KitRules.font(14, pill.selected ? 700 : 600)
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
    TapHandler {
        id: tap
        onTapped: pill.tapped()
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
