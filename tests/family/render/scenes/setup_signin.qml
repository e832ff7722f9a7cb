import QtQuick
import Halcyne

// The set-up, parent sign-in way, after a refused password.
AppFrame {
    Component {
        id: setup
        ChildSetupScreen {
            Component.onCompleted: {
                controller.signInMode = true;
                controller.email = "sam@example.com";
                controller.password = "not-the-password";
                controller.run();
            }
        }
    }
    Component.onCompleted: navigator.replaceAllPages(setup, {})
}
