import QtQuick
import Halcyne
import HalcyneFamilyScenes

// The "Bonus time" menu under its button, opened the way the button opens it.
AppFrame {
    id: frame
    function find(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    Timer {
        interval: 500
        running: true
        onTriggered: frame.find(frame, "bonusTimeButton").clicked()
    }
    Component.onCompleted: navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                                     { childId: FamilyScene.childId, childName: FamilyScene.childName,
                                                       tabIndex: 0 })
}
