import QtQuick
import Halcyne

// The root view: the app frame with its navigator. The frame is built while the stored
// values are read; the first screen chosen from them is then opened as the only page.
// The screen is loaded by its file, so only the one shown is compiled at start.
AppFrame {
    id: root

    required property AppRootController controller

    function openFirstScreen() {
        const name = root.controller.firstScreen;
        if (name !== "")
            root.navigator.replaceAllPages(Qt.resolvedUrl(name + ".qml"), { objectName: name });
    }

    Component.onCompleted: root.openFirstScreen()

    Connections {
        target: root.controller
        function onChosen() { root.openFirstScreen(); }
    }
}
