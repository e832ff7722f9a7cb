import QtQuick
import Halcyne

// The first-run welcome screen as the app frame shows it.
AppFrame {
    Component {
        id: page
        WelcomeScreen {}
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {});
    }
}
