import QtQuick
import Halcyne

// The root view: the app frame with its navigator, opening the first screen chosen at
// start as the only page. The screen is loaded by its file, so only the one shown is
// compiled at start.
AppFrame {
    id: root

    required property AppRootController controller

    Component.onCompleted: {
        const name = root.controller.firstScreen;
        root.navigator.replaceAllPages(Qt.resolvedUrl(name + ".qml"), { objectName: name });
    }
}
