import QtQuick
import Halcyne

// A page beside the parent shell's state object, the way the shell holds its pages,
// so the page's links can switch the shell's page. `pageName` picks the page.
Item {
    id: probe
    property string pageName: "HelpPage"
    readonly property ParentShellController shell: shellState

    ParentShellController { id: shellState }

    Component { id: help; HelpPage {} }
    Component { id: settings; SettingsPage {} }

    Loader {
        anchors.fill: parent
        sourceComponent: probe.pageName === "HelpPage" ? help : settings
    }
}
