import QtQuick
import Halcyne
import HalcyneFamilyScenes

// The child page's apps tab scrolled to its end.
AppFrame {
    id: frame
    function find(item, name) {
        if (item.objectName === name && item.visible)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            const scroller = frame.find(frame, "rulesScroller");
            scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height);
        }
    }
    Component.onCompleted: navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                                     { childId: FamilyScene.childId, childName: FamilyScene.childName,
                                                       tabIndex: 2 })
}
