import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The signed-in parent at the foot of the rail: avatar, name and e-mail (avatar alone
// with a tooltip when compact). A tap opens Settings.
Item {
    id: tile

    property bool compact: false
    property string displayName: "Parent"
    property string email
    signal tapped

    implicitHeight: compact ? 44 : 66
    Accessible.role: Accessible.Button
    Accessible.name: displayName

    // Compact: the avatar in a round tap area.
    Item {
        visible: tile.compact
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: 44
        LetterAvatar {
            name: tile.displayName
            size: 44
        }
        MouseArea {
            id: compactMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: tile.tapped()
        }
        ToolTip {
            visible: tile.compact && compactMouse.containsMouse
            delay: 500
            text: tile.displayName
            contentItem: Text {
                text: tile.displayName
                font: KitRules.font(12.5, 500)
                color: Theme.toastText
                textFormat: Text.PlainText
            }
            background: Rectangle { radius: 8; color: Theme.toastBackground }
        }
    }

    PressableCard {
        visible: !tile.compact
        anchors.fill: parent
        borderRadius: 18
        action: function() { tile.tapped(); }

        Rectangle {
            width: tile.width
            height: tile.height
            radius: 18
            color: Theme.cardSurface
            border.width: 1
            border.color: Theme.raisedSurface

            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                spacing: 10
                LetterAvatar {
                    id: avatar
                    name: tile.displayName
                    size: 42
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - avatar.width - chevron.width - 20
                    Text {
                        objectName: "accountName"
                        width: parent.width
                        text: tile.displayName
                        font: KitRules.font(14, 700)
                        color: Theme.foreground
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                    Text {
                        visible: tile.email !== ""
                        width: parent.width
                        text: tile.email
                        font: KitRules.font(12, 400)
                        color: Theme.mutedText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
                ParentIcon {
                    id: chevron
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron_right"
                    color: Theme.mutedText
                }
            }
        }
    }
}
