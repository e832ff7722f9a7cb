import QtQuick
import Halcyne

// The child home at bedtime with the day's minutes used up.
AppFrame {
    Component {
        id: page
        ChildHomeScreen {
            live: false
            Component.onCompleted: controller.showPreview({
                registered: true, state: "locked", minutes_left: 0, schedule: "Bedtime",
                paused_until: null, child: { name: "Mia" }, recent_blocks: []
            }, [
                { id: "filter", title: "Web filter", body: "Turn on the filter in System Settings.", done: false }
            ], [
                { id: "r1", kind: "time", minutes: 30, status: "approved" }
            ])
        }
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
