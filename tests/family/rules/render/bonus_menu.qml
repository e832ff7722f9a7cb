import QtQuick
import Halcyne
import HalcyneFamilyScenes

// The "Bonus time" menu under its button.
AppFrame {
    id: frame
    Component.onCompleted: {
        navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                  { childId: FamilyScene.childId, childName: FamilyScene.childName, tabIndex: 0 });
        Presenters.showAppMenu(Qt.resolvedUrl("qrc:/Halcyne/BonusTimeMenu.qml"), frame.width - 236, 100,
                               { labels: ["+15 min today", "+30 min today", "+1 h today", "+2 h today"] });
    }
}
