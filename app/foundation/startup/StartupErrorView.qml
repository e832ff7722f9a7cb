import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Halcyne

// Shown instead of the app when the secure store cannot be read at start.
Rectangle {
    id: view

    required property AppStartup startup

    color: "#f6f7fb"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 16

        Label {
            objectName: "failureTitle"
            Layout.fillWidth: true
            text: view.startup.failureTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 22
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "failureDetail"
            Layout.fillWidth: true
            text: view.startup.failureDetail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 15
        }
        Button {
            objectName: "retryButton"
            text: view.startup.retrying ? "Trying…" : "Try again"
            enabled: !view.startup.retrying
            onClicked: view.startup.retry()
        }
    }
}
