import QtQuick
import Halcyne

// Not built yet: shows the screen's name.
Item {

    ThemeText {
        objectName: "screenName"
        anchors.centerIn: parent
        text: "AboutPage"
        textStyle: Theme.headlineSmall
    }
}
