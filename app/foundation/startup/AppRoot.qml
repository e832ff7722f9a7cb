import QtQuick
import Halcyne

// The root view: the app frame with its navigator, opening the first screen chosen at
// start as the only page.
AppFrame {
    id: root

    required property AppRootController controller

    Component {
        id: firstScreen
        FirstScreenPlaceholder {}
    }

    Component.onCompleted: root.navigator.replaceAllPages(firstScreen, { screenName: root.controller.firstScreen })
}
