import QtQuick
import Halcyne

// The parent menu while protection is paused.
AppFrame {
    id: frame
    Component {
        id: page
        ChildHomeScreen {
            live: false
            Component.onCompleted: controller.showPreview({ registered: true, child: { name: "Mia" }, minutes_left: 40 }, [], [])
        }
    }
    Component {
        id: menuSheet
        ParentAccessSheet {
            paused: true
            Component.onCompleted: controller.showPreview(true, "")
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {})
        Presenters.showAppSheet(menuSheet, {})
    }
}
