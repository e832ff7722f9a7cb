import QtQuick
import Halcyne

// The child picker over the set-up, with the demo family's children and one chosen.
AppFrame {
    Component {
        id: setup
        ChildSetupScreen {}
    }
    Component.onCompleted: {
        navigator.replaceAllPages(setup, {});
        Presenters.showAppDialog("qrc:/Halcyne/ChildPickerDialog.qml",
                                 { children: demo.children, confirmLabel: "Protect this device" }, true);
    }
}
