import QtQuick
import Halcyne

// The Family page: the family at a glance from one dashboard reply. Its controller
// loads the reply and reads it; the body (FamilyHomeBody), which the data view hands
// the controller, shows it.
Item {
    id: page

    readonly property alias controller: homeController

    FamilyHomeController {
        id: homeController
        objectName: "familyHome"
        profile: AppNotifiers.parentProfile
        onReloadRequested: data.reload()
    }

    AsyncDataView {
        id: data
        anchors.fill: parent
        source: homeController
        content: Component {
            FamilyHomeBody {}
        }
    }
}
