import QtQuick
import Halcyne

// The Alerts page over the shell: one unread alert, one read, one from the demo family.
AppFrame {
    Component {
        id: shellScreen
        ParentShell {}
    }
    Component.onCompleted: {
        navigator.replaceAllPages(shellScreen);
        ParentNavigation.openAlertsPage();
    }
}
