import QtQuick
import Halcyne

// The time-zone field on a page, and the picker open over it searching "new".
AppFrame {
    id: frame
    Component {
        id: page
        Item {
            TimeZoneField {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                width: Math.min(parent.width - 40, 480)
                zone: "Asia/Kolkata"
            }
        }
    }
    Component {
        id: picker
        ZonePickerSheet { currentZone: "America/New_York"; query: "new" }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {});
        Presenters.showAppDialog(picker, {});
    }
}
