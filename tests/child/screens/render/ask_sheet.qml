import QtQuick
import Halcyne

// The ask sheet for a website from a recent block.
AppFrame {
    Component {
        id: page
        ChildHomeScreen {
            live: false
            Component.onCompleted: controller.showPreview({ registered: true, child: { name: "Mia" }, minutes_left: 40 }, [], [])
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {})
        Presenters.showAppSheet(Qt.resolvedUrl("qrc:/Halcyne/ChildRequestSheet.qml"), { kind: "website", subject: "games.example.com" })
    }
}
