import QtQuick
import Halcyne

// The family's devices. Its controller loads the list and reads it; the body
// (DevicesBody), which the data view hands the controller, shows it.
Item {
    id: page
    objectName: "DevicesPage"

    readonly property alias controller: ctl

    DevicesPageController {
        id: ctl
        onReloadRequested: dataView.reload()
    }

    AsyncDataView {
        id: dataView
        objectName: "devicesData"
        anchors.fill: parent
        source: ctl
        content: Component {
            DevicesBody {}
        }
    }
}
