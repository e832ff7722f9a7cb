import QtQuick
import Halcyne

// The shell's six page views, in section order, shown by their type names.
QtObject {
    readonly property list<Component> pages: [
        Component { FamilyHomePage { objectName: "FamilyHomePage" } },
        Component { RequestsPage { objectName: "RequestsPage" } },
        Component { DevicesPage { objectName: "DevicesPage" } },
        Component { SettingsPage { objectName: "SettingsPage" } },
        Component { HelpPage { objectName: "HelpPage" } },
        Component { AboutPage { objectName: "AboutPage" } }
    ]
}
