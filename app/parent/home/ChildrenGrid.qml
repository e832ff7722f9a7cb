pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The children as a horizontally scrolling row of cards, then the add tile. Names
// are plain text.
Flickable {
    id: grid

    required property FamilyHomeController home

    implicitHeight: 206
    contentWidth: cards.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Row {
        id: cards
        spacing: 12
        height: grid.height

        Repeater {
            model: grid.home.children

            delegate: AppearAnimation {
                id: cardHolder
                required property int index
                required property string childId
                required property string name
                required property string levelLabel
                required property string detail
                required property string screenTime
                required property string blockedToday
                required property int pendingRequests
                objectName: "childCard_" + childId
                index: cardHolder.index
                step: 55
                offset: Qt.point(24, 0)
                width: 236
                height: 206

                PressableCard {
                    width: 236
                    height: 206
                    borderRadius: 24
                    action: function() { grid.home.openChild(cardHolder.childId, cardHolder.name); }
                    Rectangle {
                        width: 236
                        height: 206
                        radius: 24
                        color: Theme.surface
                        border.width: 1
                        border.color: Theme.outlineVariant
                        Column {
                            x: 18
                            y: 18
                            width: parent.width - 36
                            height: parent.height - 36
                            Item {
                                width: parent.width
                                height: 52
                                LetterAvatar {
                                    size: 52
                                    name: cardHolder.name
                                    badgeCount: cardHolder.pendingRequests
                                }
                                StatusPill {
                                    anchors.right: parent.right
                                    anchors.top: parent.top
                                    width: Math.min(implicitWidth, parent.width - 62)
                                    label: cardHolder.levelLabel
                                    tint: Theme.accent
                                }
                            }
                            SquareGap { size: 12 }
                            Text {
                                objectName: "childName"
                                width: parent.width
                                text: cardHolder.name
                                font: KitRules.font(18, 700)
                                color: Theme.foreground
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                            }
                            SquareGap { size: 2 }
                            Text {
                                objectName: "childDetail"
                                width: parent.width
                                text: cardHolder.detail
                                font: KitRules.font(13, 400)
                                color: Theme.mutedText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                            }
                        }
                        Item {
                            x: 18
                            width: parent.width - 36
                            height: 22
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 18
                            Row {
                                spacing: 6
                                anchors.verticalCenter: parent.verticalCenter
                                KitIcon {
                                    width: 16
                                    height: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "hourglass"
                                    color: Theme.mutedText
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: cardHolder.screenTime
                                    font: KitRules.font(13.5, 600)
                                    color: Theme.foreground
                                    textFormat: Text.PlainText
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "  today"
                                    font: KitRules.font(13, 400)
                                    color: Theme.mutedText
                                    textFormat: Text.PlainText
                                }
                            }
                            Row {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                KitIcon {
                                    width: 16
                                    height: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "block"
                                    color: Theme.mutedText
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: cardHolder.blockedToday
                                    font: KitRules.font(13.5, 600)
                                    color: Theme.foreground
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }
        }

        PressableCard {
            objectName: "addChildTile"
            width: grid.home.addTileWidth
            height: 206
            borderRadius: 24
            action: function() { grid.home.addChild(); }
            Rectangle {
                width: grid.home.addTileWidth
                height: 206
                radius: 24
                color: Theme.cardSurface
                border.width: 1
                border.color: Theme.outlineVariant
                Column {
                    anchors.centerIn: parent
                    spacing: 12
                    IconBadge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        icon: "add"
                        size: 52
                        filled: true
                    }
                    Text {
                        objectName: "addTileLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: grid.home.addTileLabel
                        font: KitRules.font(14.5, 600)
                        color: Theme.foreground
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
