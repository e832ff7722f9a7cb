import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// One key of the PIN pad: a digit, or an action with an icon.
Rectangle {
    id: key
    property string digit
    property string icon
    property string tip
    property bool actionKey: false
    signal tapped()
    signal longPressed()

    radius: height / 2
    color: actionKey ? "transparent" : Theme.cardSurface
    Behavior on color { ColorAnimation { duration: 200 } }

    Accessible.role: Accessible.Button
    Accessible.name: digit !== "" ? digit : tip
    Accessible.onPressAction: key.tapped()

    Rectangle {
        // The press highlight.
        anchors.fill: parent
        radius: parent.radius
        color: Theme.alpha(Theme.accent, 0.16)
        opacity: tap.pressed ? 1 : hover.hovered ? 0.45 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    Text {
        visible: key.digit !== ""
        anchors.centerIn: parent
        text: key.digit
        font: KitRules.font(26, 600)
        color: Theme.foreground
        textFormat: Text.PlainText
    }
    KitIcon {
        visible: key.digit === ""
        anchors.centerIn: parent
        width: 24
        height: 24
        name: key.icon
        color: Theme.mutedText
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        onTapped: key.tapped()
        onLongPressed: key.longPressed()
    }
    ToolTip.visible: key.tip !== "" && hover.hovered
    ToolTip.text: key.tip
    ToolTip.delay: 500
}
