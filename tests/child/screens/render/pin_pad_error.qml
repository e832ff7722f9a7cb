import QtQuick
import Halcyne

// The PIN pad after a refused PIN during a lock-out.
AppFrame {
    Component {
        id: page
        ChildHomeScreen {
            live: false
            Component.onCompleted: controller.showPreview({ registered: true, child: { name: "Mia" }, minutes_left: 40 }, [], [])
        }
    }
    Component {
        id: padSheet
        ParentAccessSheet {
            Component.onCompleted: controller.showPreview(false, "Too many wrong tries. Wait a moment, or use a parent unlock code from the parent app.")
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {})
        Presenters.showAppSheet(padSheet, {})
    }
}
