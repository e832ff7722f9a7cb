import QtQuick
import QtQuick.Controls
import Halcyne

// The root view: opens the first screen chosen at start.
Item {
    id: root

    required property AppRootController controller

    FirstScreenPlaceholder {
        anchors.fill: parent
        screenName: root.controller.firstScreen
    }
}
