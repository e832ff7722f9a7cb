pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The "Bonus time" menu: one item per preset; closes with the item's index.
Column {
    id: menu
    property var labels: []
    padding: 6
    width: 220

    Repeater {
        model: menu.labels
        delegate: Rectangle {
            id: item
            required property int index
            required property string modelData
            objectName: "bonusItem_" + index
            width: menu.width - 12
            height: 44
            radius: 10
            color: itemMouse.containsMouse ? Theme.alpha(Theme.accent, 0.08) : "transparent"
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                RulesIcon {
                    width: 20
                    height: 20
                    name: "more_time"
                    color: Theme.accent
                    anchors.verticalCenter: parent.verticalCenter
                }
                ThemeText {
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: Theme.bodyLarge
                    text: item.modelData
                }
            }
            MouseArea {
                id: itemMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Presenters.popWith(menu, item.index)
            }
        }
    }
}
