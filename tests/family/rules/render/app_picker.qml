import QtQuick
import Halcyne
import HalcyneFamilyScenes

// The app picker over the Apps tab.
AppFrame {
    Component.onCompleted: {
        navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                  { childId: FamilyScene.childId, childName: FamilyScene.childName, tabIndex: 2 });
        Presenters.showAppDialog(Qt.resolvedUrl("qrc:/Halcyne/AppPickerDialog.qml"), { apps: FamilyScene.catalogApps });
    }
}
