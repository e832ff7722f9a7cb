import QtQuick
import Halcyne

// The child home with a limit, blocks, requests and unfinished steps.
AppFrame {
    Component {
        id: page
        ChildHomeScreen {
            live: false
            Component.onCompleted: controller.showPreview({
                registered: true, state: "open", minutes_left: 95, schedule: null, paused_until: null,
                child: { name: "Mia" },
                recent_blocks: [
                    { subject: "games.example.com", at: new Date(Date.now() - 5 * 60000).toISOString() },
                    { subject: "a-very-long-subdomain-name.video-streaming-service.example.org", at: new Date(Date.now() - 3 * 3600000).toISOString() },
                    { subject: "asked.example.com", at: new Date().toISOString() }
                ]
            }, [
                { id: "filter", title: "Web filter", body: "", done: true },
                { id: "apps", title: "Allow app control", body: "Open System Settings and allow Halcyne to watch apps.", done: false }
            ], [
                { id: "r1", kind: "time", minutes: 30, status: "pending" },
                { id: "r2", kind: "website", subject: "asked.example.com", minutes: 60, status: "pending" },
                { id: "r3", kind: "app", label: "Minecraft", status: "approved", minutes: 60, valid_until: new Date(Date.now() + 3600000).toISOString() },
                { id: "r4", kind: "time", minutes: 15, status: "denied" },
                { id: "r5", kind: "website", subject: "<b>chat</b>.example.com", status: "expired" }
            ])
        }
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
