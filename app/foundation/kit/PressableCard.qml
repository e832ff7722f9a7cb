import QtQuick
import Halcyne

// The hover-and-press wrapper of every tappable tile: grows a little and casts a shadow
// on hover, sinks when pressed. Without an action it only reacts to hovering.
Item {
    id: card
    property var action: null
    property real borderRadius: 24
    default property alias content: holder.data
    readonly property bool hasAction: typeof action === "function"
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: hasAction && tap.pressed && hover.hovered

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    scale: pressed ? 0.975 : hovered ? 1.012 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 180; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
    }

    KitShadow {
        objectName: "hoverShadow"
        anchors.fill: parent
        anchors.margins: -padding
        radius: card.borderRadius
        blur: 28
        dy: 12
        color: Theme.alpha("#5B34E0", Theme.dark ? 0.35 : 0.16)
        opacity: card.hovered ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 220; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
        }
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    HoverHandler {
        id: hover
        cursorShape: card.hasAction ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        id: tap
        enabled: card.hasAction
        onTapped: {
            if (card.hasAction) {
                // Through a local: the linter cannot tell a var property holding a function
                // from any other value. Called on the card, as a direct call would be.
                const run = card.action
                run.call(card)
            }
        }
    }
}
