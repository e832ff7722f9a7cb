import QtQuick
import Halcyne

// The root view: the app frame with its navigator, opening the first screen chosen at
// start as the only page.
AppFrame {
    id: root

    required property AppRootController controller

    Component {
        id: welcomeScreen
        WelcomeScreen {
            objectName: "WelcomeScreen"
        }
    }
    Component {
        id: signInScreen
        SignInScreen {
            objectName: "SignInScreen"
        }
    }
    Component {
        id: parentShell
        ParentShell {
            objectName: "ParentShell"
        }
    }
    Component {
        id: childHomeScreen
        ChildHomeScreen {
            objectName: "ChildHomeScreen"
        }
    }

    function firstScreenComponent(name: string): Component {
        switch (name) {
        case "SignInScreen":
            return signInScreen;
        case "ParentShell":
            return parentShell;
        case "ChildHomeScreen":
            return childHomeScreen;
        }
        return welcomeScreen;
    }

    Component.onCompleted: root.navigator.replaceAllPages(firstScreenComponent(root.controller.firstScreen))
}
