import QtQuick
import Halcyne

// The app frame with its title bar over a first page, and a toast.
AppFrame {
    id: frame
    Component {
        id: page
        FirstScreenPlaceholder { screenName: "WelcomeScreen" }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {});
        Presenters.showToast("Unlocked. It opens on Mia's device within a minute.");
    }
}
