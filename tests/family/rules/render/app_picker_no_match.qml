import QtQuick
import Halcyne
import HalcyneFamilyScenes

// The app picker with a search nothing matches.
AppFrame {
    Component {
        id: picker
        AppPickerDialog {
            apps: FamilyScene.catalogApps
            Component.onCompleted: searchText = "<b>zzz</b>"
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                  { childId: FamilyScene.childId, childName: FamilyScene.childName, tabIndex: 2 });
        Presenters.showAppDialog(picker, {});
    }
}
