import QtQuick
import Halcyne
import HalcyneFamilyScenes

// The time picker over the Time tab.
AppFrame {
    Component.onCompleted: {
        navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                  { childId: FamilyScene.childId, childName: FamilyScene.childName, tabIndex: 3 });
        Presenters.showAppDialog(Qt.resolvedUrl("qrc:/Halcyne/ScheduleTimeDialog.qml"),
                                 { title: "From", hour: 21, minute: 30 });
    }
}
