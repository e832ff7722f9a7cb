pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// A simple choice dialog: a title and a list of options, each closing the dialog with
// its value. Titles and labels are plain text (an app's name may be the title).
AppDialog {
    id: dialog
    property var options: []

    preferredWidth: 340
    Repeater {
        model: dialog.options
        delegate: Rectangle {
            id: optionRow
            required property int index
            required property var modelData
            objectName: "choice_" + index
            width: parent.width
            height: 46
            radius: 12
            color: optionMouse.containsMouse ? Theme.alpha(Theme.accent, 0.08) : "transparent"
            ThemeText {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                textStyle: Theme.bodyLarge
                text: optionRow.modelData.label
                elide: Text.ElideRight
            }
            MouseArea {
                id: optionMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Presenters.popWith(dialog, optionRow.modelData.value)
            }
        }
    }
}
