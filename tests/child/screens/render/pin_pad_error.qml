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
            Component.onCompleted: controller.showPreview(false, "Too many tries. Wait 5 minutes, or use an unlock code.")
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {})
        Presenters.showAppSheet(padSheet, {})
    }
}
