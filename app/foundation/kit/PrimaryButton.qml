import QtQuick
import Halcyne

// The main call to action: a gradient pill. `action` is a function, or null for a
// disabled button; a busy button shows a spinner and ignores taps.
Item {
    id: button
    property string label
    property string icon
    property var action: null
    property bool busy: false
    readonly property bool hasAction: typeof action === "function"
    readonly property bool actionable: hasAction && !busy

    readonly property real leadWidth: busy || icon !== "" ? 28 : 0 // spinner or icon and its gap
    implicitWidth: labelText.implicitWidth + leadWidth + 44
    implicitHeight: content.implicitHeight + 30
    opacity: hasAction || busy ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: busy ? label + ", please wait" : label
    Accessible.onPressAction: button.activate()

    function activate() {
        if (button.actionable) {
            // Through a local: the linter cannot tell a var property holding a function
            // from any other value. Called on the button, as a direct call would be.
            const run = button.action
            run.call(button)
        }
    }

    KitShadow {
        anchors.fill: parent
        anchors.margins: -padding
        radius: button.height / 2
        blur: 18
        dy: 8
        color: Theme.alpha("#B03FD9", 0.35)
    }
    BrandGradientBox {
        anchors.fill: parent
        radius: height / 2
    }
    Rectangle {
        // The press highlight, inside the pill.
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.16)
        opacity: tap.pressed && button.actionable ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: button.busy ? 10 : 8
        KitSpinner {
            visible: button.busy
            size: 18
            strokeWidth: 2.4
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        KitIcon {
            visible: !button.busy && button.icon !== ""
            width: 20
            height: 20
            name: button.icon
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, button.width - 44 - button.leadWidth))
            text: button.label
            color: "white"
            font: KitRules.font(15, 600)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    TapHandler {
        id: tap
        enabled: button.actionable
        onTapped: button.activate()
    }
    HoverHandler {
        enabled: button.actionable
        cursorShape: Qt.PointingHandCursor
    }
}
