import QtQuick
import Halcyne
import HalcyneFamilyScenes

// "Save your changes?" over the child page.
AppFrame {
    Component.onCompleted: {
        navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                  { childId: FamilyScene.childId, childName: FamilyScene.childName, tabIndex: 1 });
        Presenters.showAppDialog(Qt.resolvedUrl("qrc:/Halcyne/UnsavedRulesDialog.qml"),
                                 { childName: FamilyScene.childName });
    }
}
