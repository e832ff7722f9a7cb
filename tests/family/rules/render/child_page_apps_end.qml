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
    // Scrolls once the rules have loaded and laid out.
    Timer {
        interval: 150
        running: true
        repeat: true
        onTriggered: {
            const scroller = frame.find(frame, "rulesScroller");
            if (!scroller || scroller.contentHeight <= scroller.height)
                return;
            scroller.contentY = scroller.contentHeight - scroller.height;
            running = false;
        }
    }
    Component.onCompleted: navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                                     { childId: FamilyScene.childId, childName: FamilyScene.childName,
                                                       tabIndex: 2 })
}
