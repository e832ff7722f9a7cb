import QtQuick
import QtQuick.Controls

// Stands in for a first screen that is not built yet: shows the screen's name.
Rectangle {
    id: placeholder

    property string screenName

    color: "#f6f7fb"

    Label {
        objectName: "screenName"
        anchors.centerIn: parent
        text: placeholder.screenName
        textFormat: Text.PlainText
        font.pixelSize: 24
    }
}
