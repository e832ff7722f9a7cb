import QtQuick
import Halcyne

// The shell as it opens: wide with the rail expanded, narrow with the menu closed.
AppFrame {
    Component {
        id: shellScreen
        ParentShell {}
    }
    Component.onCompleted: navigator.replaceAllPages(shellScreen)
}
