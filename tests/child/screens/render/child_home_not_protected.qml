import QtQuick
import Halcyne

// The not-protected screen of a device that was removed.
AppFrame {
    Component {
        id: page
        ChildHomeScreen {
            live: false
            Component.onCompleted: controller.showPreview({ registered: false }, [], [])
        }
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
