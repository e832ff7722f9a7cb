import QtQuick
import Halcyne

// Page 1 of the parent shell: the children's requests, waiting ones first, and the
// parent's answers. Everything it shows and does comes from RequestsPageController.
Item {
    id: page

    readonly property RequestsPageController controller: ctl

    RequestsPageController {
        id: ctl
        view: dataView.controller
    }

    AsyncDataView {
        id: dataView
        anchors.fill: parent
        source: ctl
        content: Component {
            RequestsBody {}
        }
    }
}
