import QtQuick
import Halcyne

// The first-start welcome screen, where a child's device begins its set-up.
AppFrame {
    Component {
        id: page
        WelcomeScreen {}
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
