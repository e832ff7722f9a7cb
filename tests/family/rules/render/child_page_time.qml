import QtQuick
import Halcyne
import HalcyneFamilyScenes

// The child page on its time tab.
AppFrame {
    Component.onCompleted: navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                                     { childId: FamilyScene.childId, childName: FamilyScene.childName,
                                                       tabIndex: 3 })
}
