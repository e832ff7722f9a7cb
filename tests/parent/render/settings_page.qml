import QtQuick
import Halcyne

// The SettingsPage as the app frame's only page.
AppFrame {
    Component {
        id: page
        SettingsPage {}
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
