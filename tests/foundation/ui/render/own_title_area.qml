import QtQuick
import Halcyne

// A page with its own title area alone: the frame's title bar is hidden and the page's
// top bar carries the full-size window buttons.
AppFrame {
    id: frame
    Component {
        id: page
        OwnTitleBarMarker {
            Rectangle {
                width: parent.width
                height: 64
                color: Theme.surface
                ThemeText {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: Theme.appBarTitle
                    text: "Family"
                }
                WindowButtons {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    controls: frame.windowControls
                }
            }
        }
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
