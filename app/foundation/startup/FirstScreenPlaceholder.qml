import QtQuick
import Halcyne

// Stands in for a first screen that is not built yet: shows the screen's name.
Item {
    id: placeholder

    property string screenName

    ThemeText {
        objectName: "screenName"
        anchors.centerIn: parent
        text: placeholder.screenName
        textStyle: Theme.headlineSmall
    }
}
