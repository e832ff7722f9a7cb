import QtQuick
import Halcyne

// The narrow form's header: the brand on the left, "BY" and the maker's logo on the
// right. It is not a title area: the frame's own title bar stays above it.
Item {
    id: header

    implicitHeight: 8 + 34 + 2

    Row {
        x: 18
        y: 8
        spacing: 10
        BrandMark {
            size: 34
            anchors.verticalCenter: parent.verticalCenter
        }
        Wordmark {
            wordScale: 0.66
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 18
        y: 8
        height: 34
        spacing: 3
        Text {
            anchors.right: parent.right
            text: "BY"
            font: KitRules.font(8.5, 700, 1.6)
            color: Theme.mutedText
            textFormat: Text.PlainText
        }
        ShellMakerLogo {
            anchors.right: parent.right
            compact: true
        }
    }
}
