import QtQuick
import Halcyne

// The child home while a parent paused protection, with no limit today.
AppFrame {
    Component {
        id: page
        ChildHomeScreen {
            live: false
            Component.onCompleted: controller.showPreview({
                registered: true, state: "open", minutes_left: null,
                paused_until: new Date(Date.now() + 900000).toISOString(),
                child: { name: "Noah" }, recent_blocks: []
            }, [
                { id: "filter", title: "Web filter", body: "", done: true },
                { id: "apps", title: "App control", body: "", done: true }
            ], [])
        }
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
