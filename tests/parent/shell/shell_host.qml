import QtQuick
import Halcyne

// The app frame opening the parent shell as its only page, as the root view does.
AppFrame {
    width: 1280
    height: 840

    Component {
        id: shellScreen
        ParentShell { objectName: "ParentShell" }
    }
    Component.onCompleted: navigator.replaceAllPages(shellScreen)
}
