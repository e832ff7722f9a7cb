import QtQuick
import Halcyne

// A choice card of the child picker: a child (a JSON map) or, without one, "No child".
PressableCard {
    id: tile
    property var child: null
    property bool selected: false
    property bool current: false
    readonly property bool noChild: child === null || child === undefined
    readonly property string childName: noChild || !child.name ? "No child" : String(child.name)
    readonly property string subtitle: current ? "Now"
                                     : noChild ? "Basic rules"
                                     : child.age_band ? "Ages " + child.age_band : ""

    width: 136
    borderRadius: 22
    implicitHeight: card.implicitHeight

    Rectangle {
        id: card
        width: 136
        implicitHeight: column.implicitHeight + 28
        radius: 22
        color: tile.selected ? Theme.alpha("#5B34E0", Theme.dark ? 0.22 : 0.07) : Theme.cardSurface
        border.width: 2
        border.color: tile.selected ? Theme.accent : "transparent"
        Behavior on color { ColorAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve } }
        Behavior on border.color { ColorAnimation { duration: 260 } }

        Column {
            id: column
            anchors.top: parent.top
            anchors.topMargin: 14
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 20
            spacing: 0

            Item {
                width: 60
                height: 60
                anchors.horizontalCenter: parent.horizontalCenter
                scale: tile.selected ? 1.08 : 1.0
                Behavior on scale { NumberAnimation { duration: 320; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.backOutCurve } }

                LetterAvatar {
                    visible: !tile.noChild
                    size: 60
                    name: tile.childName
                }
                Rectangle {
                    visible: tile.noChild
                    anchors.fill: parent
                    radius: 30
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.raisedSurface
                    KitIcon {
                        anchors.centerIn: parent
                        width: 28
                        height: 28
                        name: "person_off_outlined"
                        color: Theme.mutedText
                    }
                }
                Item {
                    // The check badge over the bottom-right corner.
                    width: 24
                    height: 24
                    x: 60 + 4 - width
                    y: 60 + 2 - height
                    scale: tile.selected ? 1 : 0
                    Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.backOutCurve } }
                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: Theme.surface
                    }
                    BrandGradientBox {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 10
                    }
                    KitIcon {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        name: "check_rounded"
                        color: "white"
                    }
                }
            }
            SquareGap { size: 10 }
            Text {
                objectName: "choiceName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.childName
                font: KitRules.font(14, 600)
                color: Theme.foreground
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                objectName: "choiceSubtitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.subtitle
                font: KitRules.font(12, tile.current ? 600 : 400)
                color: tile.current ? Theme.accent : Theme.mutedText
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
    }
}
