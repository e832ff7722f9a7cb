pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// Light, Auto or Dark. Compact: one icon button that cycles light → dark → system, its
// new icon growing and turning in over 350 ms. Full: a 40 px pill track with three
// cells and a sliding thumb under the current one.
Item {
    id: picker

    property bool compact: false

    implicitWidth: compact ? 40 : 210
    implicitHeight: 40

    // Compact form.
    AbstractButton {
        id: compactButton
        objectName: "compactThemeButton"
        visible: picker.compact
        anchors.centerIn: parent
        width: 40
        height: 40
        hoverEnabled: true
        Accessible.name: ThemeModeChoices.compactTooltip
        background: Rectangle {
            radius: width / 2
            color: compactButton.hovered ? Theme.alpha(Theme.foreground, 0.08) : "transparent"
        }
        // Declared here and handed over by reference: the animation below needs the
        // icon's id, and an id inside a deferred contentItem would undo the deferral.
        contentItem: compactContent
        Item {
            id: compactContent
            UiIcon {
                id: compactIcon
                anchors.centerIn: parent
                width: 22
                height: 22
                name: ThemeModeChoices.currentIcon
                color: Theme.accent
                onNameChanged: if (picker.compact && !Theme.reduceMotion) iconSwap.restart()
            }
        }
        ParallelAnimation {
            id: iconSwap
            NumberAnimation { target: compactIcon; property: "scale"; from: 0; to: 1; duration: 350 }
            NumberAnimation { target: compactIcon; property: "rotation"; from: 216; to: 360; duration: 350 }
        }
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: ThemeModeChoices.compactTooltip
        onClicked: ThemeModeChoices.cycle()
    }

    // Full form.
    Rectangle {
        id: track
        objectName: "themeTrack"
        visible: !picker.compact
        anchors.fill: parent
        radius: height / 2
        color: Theme.cardSurface
        border.width: 1
        border.color: Theme.raisedSurface

        readonly property real cellWidth: (width - 8) / 3

        Item {
            id: thumb
            objectName: "themeThumb"
            x: 4 + ThemeModeChoices.currentIndex * track.cellWidth
            y: 4
            width: track.cellWidth
            height: track.height - 8
            Behavior on x {
                enabled: !Theme.reduceMotion
                NumberAnimation {
                    duration: 380
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Theme.backOutCurve
                }
            }
            KitShadow {
                anchors.fill: parent
                anchors.margins: -padding
                radius: thumb.height / 2
                blur: 10
                dy: 3
                color: Theme.alpha("#5B34E0", 0.18)
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.surface
            }
        }

        Row {
            x: 4
            y: 4
            Repeater {
                model: ThemeModeChoices.options
                delegate: AbstractButton {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property bool current: index === ThemeModeChoices.currentIndex
                    objectName: "themeCell" + modelData.label
                    width: track.cellWidth
                    height: track.height - 8
                    hoverEnabled: true
                    Accessible.name: modelData.label
                    background: null
                    contentItem: Item {
                        UiIcon {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            name: cell.modelData.icon
                            color: cell.current ? Theme.accent : Theme.mutedText
                            scale: cell.current ? 1.1 : 1.0
                            Behavior on scale { NumberAnimation { duration: Theme.reduceMotion ? 0 : 250 } }
                        }
                    }
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: modelData.label
                    onClicked: ThemeModeChoices.select(index)
                }
            }
        }
    }
}
