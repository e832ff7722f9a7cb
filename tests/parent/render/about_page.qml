import QtQuick
import Halcyne

// The AboutPage as the app frame's only page.
AppFrame {
    Component {
        id: page
        AboutPage {}
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
