import QtQuick
import Halcyne

// The Family page of the demo family scrolled to its end: shortcuts and recent activity.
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
    Component {
        id: home
        FamilyHomePage {}
    }
    // Scrolls once the dashboard has loaded and laid out.
    Timer {
        interval: 150
        running: true
        repeat: true
        onTriggered: {
            const scroller = frame.find(frame, "familyHomeScaffold");
            if (!scroller || scroller.contentHeight <= scroller.height)
                return;
            scroller.contentY = scroller.contentHeight - scroller.height;
            running = false;
        }
    }
    Component.onCompleted: navigator.replaceAllPages(home, {})
}
