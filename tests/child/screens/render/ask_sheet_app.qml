import QtQuick
import Halcyne

// The ask sheet for a blocked app.
AppFrame {
    Component {
        id: page
        ChildHomeScreen {
            live: false
            Component.onCompleted: controller.showPreview({ registered: true, child: { name: "Mia" }, minutes_left: 10 }, [], [])
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {})
        Presenters.showAppSheet(Qt.resolvedUrl("qrc:/Halcyne/ChildRequestSheet.qml"),
                                { kind: "app", subject: "com.mojang.minecraft", label: "Minecraft" })
    }
}
