import QtQuick
import Halcyne

// The summary hero: the protection status, the big line, the sub line and the three
// counter tiles, beside the texts when the hero is wide enough, below them otherwise.
PageFrame {
    id: hero

    required property FamilyHomeController home
    required property real windowWidth
    readonly property bool large: home.isLargeHero(windowWidth)
    readonly property real available: width - 2 * padding
    readonly property bool beside: home.tilesBeside(available)
    readonly property real tileWidth: beside ? 158 : (available - 16) / 3
    readonly property real tileHeight: Math.max(sites.implicitHeight, apps.implicitHeight, requests.implicitHeight)

    cornerRadius: 28
    padding: large ? 30 : 22
    implicitHeight: (beside ? Math.max(texts.implicitHeight, tileHeight)
                            : texts.implicitHeight + 18 + tileHeight) + 2 * padding

    Column {
        id: texts
        width: hero.beside ? hero.available - 3 * 158 - 2 * 12 - 24 : hero.available
        spacing: 0
        Rectangle {
            objectName: "statusPill"
            width: statusRow.implicitWidth + 24
            height: 30
            radius: 15
            color: Qt.rgba(1, 1, 1, 0.16)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.28)
            Row {
                id: statusRow
                anchors.centerIn: parent
                spacing: 8
                Rectangle {
                    width: 8
                    height: 8
                    radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: hero.home.statusDot
                }
                Text {
                    objectName: "statusLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: hero.home.statusLabel
                    font: KitRules.font(12.5, 700)
                    color: "white"
                    textFormat: Text.PlainText
                }
            }
        }
        SquareGap { size: 14 }
        Text {
            objectName: "heroBigLine"
            width: parent.width
            text: hero.home.bigLine
            font: KitRules.font(hero.large ? 34 : 27, 700, -0.8, true)
            color: "white"
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        SquareGap { size: 8 }
        Text {
            objectName: "heroSubLine"
            width: parent.width
            text: hero.home.subLine
            font: KitRules.font(15, 400)
            color: Qt.rgba(1, 1, 1, 0.86)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    Row {
        x: hero.beside ? hero.available - width : 0
        y: hero.beside ? 0 : texts.implicitHeight + 18
        spacing: hero.beside ? 12 : 8
        StatTile {
            id: sites
            objectName: "tileSites"
            width: hero.tileWidth
            height: hero.tileHeight
            value: hero.home.sitesBlocked
            label: "Sites blocked today"
            icon: "shield"
            tint: "#5B34E0"
            index: 0
        }
        StatTile {
            id: apps
            objectName: "tileApps"
            width: hero.tileWidth
            height: hero.tileHeight
            value: hero.home.appsStopped
            label: "Apps stopped today"
            icon: "apps"
            tint: "#B03FD9"
            index: 1
        }
        StatTile {
            id: requests
            objectName: "tileRequests"
            width: hero.tileWidth
            height: hero.tileHeight
            value: hero.home.requestsWaiting
            label: "Requests waiting"
            icon: "forum"
            tint: "#E2557A"
            index: 2
            showDot: true
            action: function() { hero.home.openTab(1); }
        }
    }
}
