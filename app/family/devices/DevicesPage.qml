import QtQuick
import Halcyne

// Not built yet: shows the screen's name.
Item {

    ThemeText {
        objectName: "screenName"
        anchors.centerIn: parent
        text: "DevicesPage"
        textStyle: Theme.headlineSmall
    }
}
