import QtQuick
import Halcyne
import HalcyneFamilyScenes

// "Time a day" over the Time tab.
AppFrame {
    Component.onCompleted: {
        navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                  { childId: FamilyScene.childId, childName: FamilyScene.childName, tabIndex: 3 });
        const options = [{ label: "No limit", value: -1 }, { label: "15 min", value: 15 }, { label: "30 min", value: 30 },
                         { label: "45 min", value: 45 }, { label: "1 h", value: 60 }, { label: "1 h 30 min", value: 90 },
                         { label: "2 h", value: 120 }];
        Presenters.showAppDialog(Qt.resolvedUrl("qrc:/Halcyne/RulesChoiceDialog.qml"),
                                 { title: "Time a day", options: options });
    }
}
