pragma ComponentBehavior: Bound

import QtQuick
import Halcyne

// The wide form's navigation: the brand, the six destinations in two groups over a
// sliding gradient indicator, the "Protect a device" card, the account tile, and the
// theme picker with the collapse toggle. 256 px wide, 84 px when compact; a change of
// width animates while the content takes the new width at once, clipped to the card.
Item {
    id: rail

    required property ParentShellController shell
    required property WindowControls windowControls
    readonly property bool compact: shell.railCompact
    readonly property real targetWidth: compact ? 84 : 256

    width: targetWidth
    Behavior on width {
        enabled: !Theme.reduceMotion
        NumberAnimation { duration: 360; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1] }
    }

    KitShadow {
        anchors.fill: parent
        anchors.margins: -padding
        radius: 28
        blur: 24
        dy: 8
        color: Theme.alpha("#5B34E0", Theme.dark ? 0.22 : 0.10)
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 28
        color: Theme.surface
        border.width: 1
        border.color: Theme.raisedSurface
        clip: true

        Item {
            id: content
            width: rail.targetWidth
            height: card.height

            // Part of the window's own title area (the shell registers it): dragging
            // moves the window, a double-click maximises or restores it.
            Item {
                id: header
                objectName: "railBrand"
                width: parent.width
                height: 82
                WindowDragArea {
                    anchors.fill: parent
                    controls: rail.windowControls
                }
                Row {
                    x: rail.compact ? (header.width - 42) / 2 : 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    BrandMark {
                        size: 42
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Wordmark {
                        visible: !rail.compact
                        wordScale: 0.82
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            Flickable {
                id: itemsArea
                objectName: "railItems"
                anchors.top: header.bottom
                anchors.bottom: lower.top
                anchors.bottomMargin: 12
                x: 14
                width: parent.width - 28
                contentWidth: width
                contentHeight: 370
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                Item {
                    width: itemsArea.width
                    height: 370

                    Text {
                        visible: !rail.compact
                        x: 12
                        y: 232
                        text: "SUPPORT"
                        font: KitRules.font(11, 700, 1.4)
                        color: Theme.mutedText
                        textFormat: Text.PlainText
                    }
                    Rectangle {
                        visible: rail.compact
                        x: 10
                        y: 237
                        width: parent.width - 20
                        height: 1
                        color: Theme.raisedSurface
                    }

                    Item {
                        id: indicator
                        objectName: "railIndicator"
                        width: parent.width
                        height: 50
                        y: rail.shell.railItemTop(rail.shell.selectedPage)
                        Behavior on y {
                            enabled: !Theme.reduceMotion
                            NumberAnimation { duration: 420; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.175, 0.885, 0.32, 1.275, 1, 1] }
                        }
                        KitShadow {
                            anchors.fill: parent
                            anchors.margins: -padding
                            radius: 16
                            blur: 16
                            dy: 6
                            color: Theme.alpha("#B03FD9", 0.35)
                        }
                        BrandGradientBox {
                            anchors.fill: parent
                            radius: 16
                        }
                    }

                    Repeater {
                        model: rail.shell.sections
                        delegate: RailItem {
                            required property var modelData
                            required property int index
                            objectName: "railItem" + index
                            y: rail.shell.railItemTop(index)
                            width: parent.width
                            label: modelData.label
                            icon: modelData.icon
                            compact: rail.compact
                            selected: index === rail.shell.selectedPage
                            onTapped: rail.shell.selectPage(index)
                        }
                    }
                }
            }

            Column {
                id: lower
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                x: 14
                width: parent.width - 28
                spacing: 12

                PressableCard {
                    id: protectCard
                    objectName: "protectDeviceCard"
                    visible: rail.shell.showsProtectCard
                    width: parent.width
                    height: visible ? protectFrame.implicitHeight : 0
                    borderRadius: 20
                    action: function() { rail.shell.selectPage(2); }
                    PageFrame {
                        id: protectFrame
                        width: protectCard.width
                        height: protectCard.height
                        cornerRadius: 20
                        padding: 16
                        Column {
                            width: protectCard.width - 32
                            spacing: 6
                            ParentIcon {
                                width: 26
                                height: 26
                                name: "shield_add"
                                color: "white"
                            }
                            Text {
                                width: parent.width
                                text: "Protect a device"
                                font: KitRules.font(15.5, 700, 0, true)
                                color: "white"
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                            }
                            Text {
                                width: parent.width
                                text: "Pair a phone, tablet or computer in a minute."
                                font: KitRules.font(13, 400)
                                color: Theme.alpha("white", 0.85)
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }

                AccountTile {
                    objectName: "accountTile"
                    width: parent.width
                    compact: rail.compact
                    displayName: rail.shell.accountName
                    email: rail.shell.accountEmail
                    onTapped: rail.shell.selectPage(3)
                }

                Row {
                    visible: !rail.compact
                    width: parent.width
                    spacing: 4
                    ThemeModePicker {
                        width: parent.width - collapseButton.width - 4
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ShellIconButton {
                        id: collapseButton
                        objectName: "collapseRailButton"
                        icon: "double_left"
                        tooltip: "Collapse"
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: rail.shell.toggleRail()
                    }
                }
                Column {
                    visible: rail.compact
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6
                    ThemeModePicker {
                        compact: true
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    ShellIconButton {
                        objectName: "expandRailButton"
                        icon: "double_right"
                        tooltip: "Expand"
                        anchors.horizontalCenter: parent.horizontalCenter
                        onClicked: rail.shell.toggleRail()
                    }
                }
            }
        }
    }
}
