import QtQuick
import Halcyne

// The RequestsPage as the app frame's only page.
AppFrame {
    Component {
        id: page
        RequestsPage {}
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
