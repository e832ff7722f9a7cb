import QtQuick
import Halcyne

// The Help page while searching for "unlock code".
AppFrame {
    Component {
        id: page
        HelpPage {
            Component.onCompleted: controller.query = "unlock code"
        }
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
