import QtQuick
import Halcyne

// The signed-in parent's frame: six pages, one shown at a time. Wide windows (900 px
// and up) get the side rail and the top bar; narrower ones the compact brand header
// and the navigation menu over everything. Pages inside switch pages with
// ParentNavigation.selectParentTab(item, page) (item: any item of the page).
Item {
    id: shell

    readonly property alias controller: ctl
    readonly property alias pageStack: pageStack
    readonly property alias navigationMenu: navigationMenu

    // Shows page 0 Family, 1 Requests, 2 Devices, 3 Settings, 4 Help or 5 About.
    function selectPage(page: int) { ctl.selectPage(page); }

    ParentShellController {
        id: ctl
        windowWidth: shell.width
        windowHeight: shell.height
    }


    WindowControls {
        id: windowControls
        window: shell.Window.window
    }

    // Wide form: the rail and the top bar, which together are the window's own title
    // area while they are shown (the frame then hides its default title bar).
    Loader {
        active: ctl.wide
        sourceComponent: ownTitleArea
    }
    Component {
        id: ownTitleArea
        Item { OwnTitleBarRegistration {} }
    }
    Item {
        id: wideForm
        objectName: "wideForm"
        anchors.fill: parent
        visible: ctl.wide

        SideNavigationRail {
            id: rail
            objectName: "sideRail"
            x: 14
            y: 14
            height: parent.height - 28
            shell: ctl
            windowControls: windowControls
        }
        ParentTopBar {
            objectName: "topBar"
            x: rail.x + rail.width
            width: parent.width - x
            label: ctl.selectedLabel
            windowControls: windowControls
        }
    }

    // One page stack for both forms, so pages are kept when the window changes form;
    // in the narrow form, under the compact header (the menu lies over both).
    Item {
        id: pageArea
        anchors.fill: parent

        CompactBrandHeader {
            id: narrowHeader
            objectName: "compactHeader"
            visible: !ctl.wide
            width: parent.width
        }

        ParentPageStack {
            id: pageStack
            objectName: "parentPageStack"
            x: ctl.wide ? rail.x + rail.width : 0
            y: ctl.wide ? 58 : narrowHeader.height
            width: shell.width - x
            height: shell.height - y
            selectedPage: ctl.selectedPage
        }
    }

    // Narrow form: the navigation menu over everything. Switching to the wide form
    // closes it.
    NavigationMenu {
        id: navigationMenu
        objectName: "navigationMenu"
        anchors.fill: parent
        visible: !ctl.wide
        enabled: !ctl.wide
        selectedPage: ctl.selectedPage
        sections: ctl.sections
        backdrop: pageArea
        onSelected: (page) => ctl.selectPage(page)
    }
    Connections {
        target: ctl
        function onLayoutChanged() {
            if (ctl.wide && navigationMenu.controller.open)
                navigationMenu.controller.closeNavigationMenu();
        }
    }
}
