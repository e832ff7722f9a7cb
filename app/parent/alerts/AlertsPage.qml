import QtQuick
import Halcyne

// The family's alerts, in the order the service gives them. Opening it (and every
// reload) marks them read on the service; this load still shows the ones that were
// unread. Pushed over the shell with ParentNavigation.openAlertsPage().
Item {
    id: page

    AlertsPageController { id: alertsSource }

    // The top app bar.
    Item {
        id: appBar
        width: parent.width
        height: 60
        ShellIconButton {
            objectName: "backButton"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back"
            tooltip: "Back"
            onClicked: Presenters.dismissRoute(page)
        }
        Text {
            x: 64
            anchors.verticalCenter: parent.verticalCenter
            text: "Alerts"
            font: Theme.titleLarge.font
            color: Theme.foreground
            textFormat: Text.PlainText
        }
    }

    AsyncDataView {
        id: dataView
        objectName: "alertsData"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: alertsSource
        content: Component { AlertsList {} }
    }
}
