import QtQuick
import Halcyne

// Not built yet: shows the screen's name.
Item {
    property string childId
    property string childName

    ThemeText {
        objectName: "screenName"
        anchors.centerIn: parent
        text: "ChildPage"
        textStyle: Theme.headlineSmall
    }
}
