import QtQuick
import Halcyne

// The set-up, pairing-code way, with a code typed.
AppFrame {
    Component {
        id: setup
        ChildSetupScreen {
            Component.onCompleted: controller.code = "7KQ2-M9XA"
        }
    }
    Component.onCompleted: navigator.replaceAllPages(setup, {})
}
