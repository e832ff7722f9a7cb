import QtQuick
import Halcyne
import HalcyneFamilyScenes

// The Time tab with an unsaved edit: the floating "Save changes" button.
AppFrame {
    Component {
        id: pageComponent
        ChildPage {
            id: page
            childId: FamilyScene.childId
            childName: FamilyScene.childName
            tabIndex: 3
            property bool edited: false
            Connections {
                target: page.controller.rules
                function onStateChanged() {
                    if (!page.edited && page.controller.rules.hasDocument) {
                        page.edited = true;
                        page.controller.rules.setDailyMinutes(0, 45);
                    }
                }
            }
        }
    }
    Component.onCompleted: navigator.replaceAllPages(pageComponent, {})
}
