import QtQuick
import Halcyne

// The clear-history sheet as the Settings page opens it, for a family of two children.
AppFrame {
    id: frame
    Component {
        id: shellScreen
        ParentShell {}
    }
    Component.onCompleted: {
        navigator.replaceAllPages(shellScreen);
        ClearHistory.run(frame, ["activity", "requests", "alerts"]);
    }
}
