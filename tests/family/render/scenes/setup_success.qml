import QtQuick
import Halcyne

// The success card after pairing by sign-in.
AppFrame {
    Component {
        id: setup
        ChildSetupScreen {}
    }
    Component.onCompleted: {
        navigator.replaceAllPages(setup, {});
        Presenters.showAppDialog("qrc:/Halcyne/ChildSetupSuccessView.qml",
                                 { message: "It now follows Mia's rules. Halcyne stays on and visible here." }, false);
    }
}
