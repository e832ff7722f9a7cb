import QtQuick
import Halcyne

// The HelpPage as the app frame's only page.
AppFrame {
    Component {
        id: page
        HelpPage {}
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
