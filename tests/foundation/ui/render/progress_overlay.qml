import QtQuick
import Halcyne

// The busy overlay of runWithProgress, opened directly on the navigator.
AppFrame {
    id: frame
    Component {
        id: page
        FirstScreenPlaceholder { screenName: "SettingsPage" }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {});
        navigator.openOverlay("Gathering your data…");
    }
}
