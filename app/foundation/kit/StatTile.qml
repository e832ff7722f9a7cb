import QtQuick
import Halcyne

// The glassy number tile of the family home's summary hero, for the brand panel.
Item {
    id: tile
    property int value: 0
    property string label
    property string icon
    property color tint: "#5B34E0"
    property int index: 0
    property bool showDot: false
    property var action: null
    readonly property bool hasAction: typeof action === "function"
    readonly property int discSize: KitRules.statDiscSize(width)
    readonly property bool dotShown: KitRules.statShowsDot(showDot, value, width)
    readonly property bool arrowShown: KitRules.statShowsArrow(hasAction, width)
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: hasAction && tap.pressed && hover.hovered
    // 0 at rest, 1 hovered: drives the body's look.
    property real hoverMix: hovered ? 1 : 0
    readonly property real innerWidth: Math.max(0, width - 30)

    implicitHeight: content.implicitHeight + 32
    Behavior on hoverMix {
        NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
    }

    Item {
        id: body
        anchors.fill: parent
        scale: tile.pressed ? 0.97 : 1
        transform: Translate {
            y: tile.hovered && !tile.pressed ? -5 : 0
            Behavior on y {
                NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
            }
        }
        Behavior on scale {
            NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
        }

        KitShadow {
            anchors.fill: parent
            anchors.margins: -padding
            radius: 24
            blur: 18
            dy: 8
            color: Theme.alpha("#2A1B5C", 0.18)
            opacity: 1 - tile.hoverMix
        }
        KitShadow {
            anchors.fill: parent
            anchors.margins: -padding
            radius: 24
            blur: 30
            dy: 16
            color: Theme.alpha("#2A1B5C", 0.35)
            opacity: tile.hoverMix
            visible: opacity > 0
        }
        DiagonalGradientBox {
            anchors.fill: parent
            radius: 24
            startColor: Theme.alpha("white", 0.24 + 0.06 * tile.hoverMix)
            endColor: Theme.alpha("#2A1B5C", 0.18 + 0.04 * tile.hoverMix)
            borderColor: Theme.alpha("white", 0.32 + 0.23 * tile.hoverMix)
            borderWidth: 1.2
        }
        SheenPainter {
            objectName: "sheen"
            anchors.fill: parent
            radius: 24
            visible: sheenClock.running
            NumberAnimation on progress {
                id: sheenClock
                from: 0
                to: 1
                duration: 900
                running: false
            }
        }

        Column {
            id: content
            x: 16
            y: 16
            width: tile.innerWidth
            spacing: 0

            Item {
                width: parent.width
                height: tile.discSize
                Item {
                    id: disc
                    objectName: "iconDisc"
                    width: tile.discSize
                    height: tile.discSize
                    opacity: Theme.reduceMotion ? 1 : 0
                    scale: Theme.reduceMotion ? 1 : 0.6
                    KitShadow {
                        anchors.fill: parent
                        anchors.margins: -padding
                        radius: tile.discSize / 2
                        blur: 14
                        dy: 4
                        color: Theme.alpha(tile.tint, 0.5)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: "white"
                    }
                    KitIcon {
                        anchors.centerIn: parent
                        width: 19
                        height: 19
                        name: tile.icon
                        color: tile.tint
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    PulsingDot {
                        objectName: "liveDot"
                        visible: tile.dotShown
                        anchors.verticalCenter: parent.verticalCenter
                        size: 8
                        tint: "#FFD27A"
                        animate: tile.dotShown
                    }
                    KitIcon {
                        objectName: "arrow"
                        visible: tile.arrowShown
                        width: 18
                        height: 18
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow_forward_rounded"
                        color: "white"
                        opacity: tile.hovered ? 1 : 0.55
                        transform: Translate {
                            x: tile.hovered ? 0 : -0.4 * 18
                            Behavior on x {
                                NumberAnimation { duration: 240; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
                            }
                        }
                        Behavior on opacity { NumberAnimation { duration: 240 } }
                    }
                }
            }
            SquareGap { size: 14 }
            Item {
                width: parent.width
                height: number.implicitHeight
                CountUpNumber {
                    id: number
                    objectName: "number"
                    value: tile.value
                    duration: KitRules.statCountDuration(tile.index)
                    font: KitRules.font(34, 700, -1, true)
                    color: "white"
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 34
                    transformOrigin: Item.Left
                    scale: implicitWidth > parent.width && implicitWidth > 0 ? parent.width / implicitWidth : 1
                    KitTextShadow {
                        z: -1
                        anchors.fill: parent
                        anchors.margins: -padding
                        source: number
                        color: Theme.alpha("#2A1B5C", 1 / 3)
                        dy: 3
                        radius: 12
                    }
                }
            }
            SquareGap { size: 6 }
            FitWordsText {
                id: labelText
                objectName: "label"
                // The label wraps within the tile's inner width, so long words neither
                // overflow the tile nor get cut.
                width: tile.innerWidth
                maxWidth: tile.innerWidth
                maxLines: 3
                text: tile.label
                baseFont: KitRules.font(13.5, 600)
                color: "white"
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.ceil(font.pixelSize > 0 ? font.pixelSize * 1.3 : 13.5 * factor * 1.3)
                KitTextShadow {
                    z: -1
                    anchors.fill: parent
                    anchors.margins: -padding
                    source: labelText
                    color: Theme.alpha("#2A1B5C", 0.25)
                    radius: 6
                }
            }
        }
    }

    ParallelAnimation {
        id: pop
        NumberAnimation { target: disc; property: "opacity"; from: 0; to: 1; duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
        NumberAnimation { target: disc; property: "scale"; from: 0.6; to: 1; duration: 520; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.backOutCurve }
    }
    Timer {
        id: startDelay
        interval: KitRules.statStartDelay(tile.index)
        running: true
        onTriggered: {
            if (!Theme.reduceMotion)
                pop.start()
            sheenClock.restart()
        }
    }
    HoverHandler {
        id: hover
        cursorShape: tile.hasAction ? Qt.PointingHandCursor : Qt.ArrowCursor
        onHoveredChanged: {
            if (hovered && !Theme.reduceMotion)
                sheenClock.restart()
        }
    }
    TapHandler {
        id: tap
        enabled: tile.hasAction
        onTapped: {
            if (tile.hasAction) {
                // Through a local: the linter cannot tell a var property holding a function
                // from any other value. Called on the tile, as a direct call would be.
                const run = tile.action
                run.call(tile)
            }
        }
    }
}
