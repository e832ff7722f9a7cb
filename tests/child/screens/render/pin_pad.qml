import QtQuick
import Halcyne

// The parent access sheet's PIN pad: two digits typed and the unlock-code help open.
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
            Component.onCompleted: {
                controller.appendDigit("4")
                controller.appendDigit("2")
                controller.helpShown = true
            }
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {})
        Presenters.showAppSheet(padSheet, {})
    }
}
