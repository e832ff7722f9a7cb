pragma ComponentBehavior: Bound

import QtQuick
import Halcyne

// The shell's six pages. A page is built the first time it is selected and then kept,
// hidden, so its scroll position and data survive; coming back to it makes its data
// reload (the controller bumps the revisit revision once the switch is made). The page
// just selected fades in and rises from 10 px below. The pages are shown by their
// type names: FamilyHomePage, RequestsPage, DevicesPage, SettingsPage, HelpPage and
// AboutPage.
Item {
    id: stack

    property int selectedPage: 0
    readonly property alias controller: ctl
    property real entrance: 1

    clip: true

    ParentPages { id: pageViews }

    ParentPageStackController {
        id: ctl
        selectedPage: stack.selectedPage
        onSwitchesChanged: {
            if (Theme.reduceMotion) {
                stack.entrance = 1;
                return;
            }
            entranceAnimation.restart();
        }
    }

    NumberAnimation {
        id: entranceAnimation
        target: stack
        property: "entrance"
        from: 0
        to: 1
        duration: 240
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1]
    }

    Repeater {
        model: pageViews.pages.length
        delegate: Loader {
            id: layer
            required property int index
            readonly property bool parentPageLayer: true
            readonly property bool selected: index === ctl.selectedPage
            objectName: "pageLayer" + index
            width: stack.width
            height: stack.height
            active: (ctl.visitedMask & (1 << index)) !== 0
            visible: selected
            sourceComponent: pageViews.pages[index]
            opacity: selected ? stack.entrance : 1
            transform: Translate { y: layer.selected ? (1 - stack.entrance) * 10 : 0 }
            onLoaded: {
                item.width = Qt.binding(() => layer.width);
                item.height = Qt.binding(() => layer.height);
            }
        }
    }
}
