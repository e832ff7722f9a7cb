import QtQuick
import Halcyne

// The parent PIN dialog over the Settings page.
AppFrame {
    Component {
        id: page
        SettingsPage {}
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {});
        Presenters.showAppDialog("qrc:/Halcyne/ParentPinDialog.qml", {});
    }
}
