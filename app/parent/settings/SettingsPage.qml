import QtQuick
import QtQuick.Window
import Halcyne

// Page 3 of the parent shell: the account and the account-wide settings. Two columns
// in a window 900 px wide or more, one below.
Item {
    id: page

    readonly property SettingsPageController controller: ctl

    SettingsPageController {
        id: ctl
        view: dataView.controller
    }

    AsyncDataView {
        id: dataView
        anchors.fill: parent
        source: ctl
        content: Component {
            SettingsBody {}
        }
    }
}
