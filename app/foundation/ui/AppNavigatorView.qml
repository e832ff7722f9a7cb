pragma ComponentBehavior: Bound

import QtQuick
import Halcyne

// Draws an AppNavigator: its pages in a PageStack (each page on its own backdrop, with
// the app's page transition) and its dialogs, sheets, overlays and menus in a modal
// layer above them. Escape closes a dialog, sheet or menu and the back key also a page,
// both through the navigator, which refuses the progress overlay, dialogs that are not
// barrier-dismissible and the first page.
FocusScope {
    id: view

    property alias navigator: nav
    property alias root: nav.root
    readonly property alias stack: stack
    readonly property alias modalLayer: modalLayer
    property var modalHosts: ({})
    // How far the navigator sits below the window's top edge: each page's copy of the
    // backdrop is drawn as the window's, so it lines up with the frame's behind it, and
    // the modal layer reaches up by as much.
    property real backdropOffset: 0

    focus: true

    AppNavigator { id: nav }

    Keys.onEscapePressed: (event) => event.accepted = nav.dismissTopModal()
    Keys.onBackPressed: (event) => event.accepted = nav.maybePop()

    Component {
        id: pageHost
        Item {
            id: page
            property int routeId
            property var pageContent
            property var pageProperties: ({})
            clip: true
            FrameBackdrop {
                y: -view.backdropOffset
                width: parent.width
                height: parent.height + view.backdropOffset
            }
            RouteContent {
                id: holder
                anchors.fill: parent
                content: page.pageContent
                contentProperties: page.pageProperties
                onItemChanged: {
                    if (!item)
                        return;
                    item.anchors.fill = holder;
                    nav.attachItem(page.routeId, item);
                }
            }
        }
    }

    // Qt Quick hands a press on to the pointer handlers (TapHandler and the like) of every
    // item under it, even after an item above has accepted it, and a handler that only
    // watches (a passive grab) then reacts on release: a tap on a sheet would also press
    // the button under it. Only a clipping item that does not contain the point keeps its
    // whole subtree out of the delivery, so the pages sit in one that contains no point
    // while a modal is open, and each modal in one that contains none while another lies
    // above it. The clip is on only then, so nothing looks different.
    Item {
        id: pageLayer
        anchors.fill: parent
        clip: modalLayer.children.length > 0
        containmentMask: QtObject {
            function contains(point: point): bool { return modalLayer.children.length === 0; }
        }

        PageStack {
            id: stack
            objectName: "pageStack"
            anchors.fill: parent
        }
    }

    // Dialogs, sheets and menus cover the whole window: the dimming reaches over the
    // frame's title strip above the navigator too, and a menu's scene position is its
    // position in the layer.
    Item {
        id: modalLayer
        objectName: "modalLayer"
        anchors.fill: parent
        anchors.topMargin: -view.backdropOffset
    }

    // The hosts of dialogs, sheets, overlays and menus are compiled on first use, not
    // with the first page (the start-up compiles them in the background once the first
    // frame is out).
    property Component dialogHost
    property Component sheetHost
    property Component overlayHost
    property Component menuHost

    // The mask of a modal host: it takes pointer events only while it is the top one.
    Component {
        id: onlyOnTop
        QtObject {
            required property Item host
            function contains(point: point): bool {
                return modalLayer.children[modalLayer.children.length - 1] === host;
            }
        }
    }

    function hostComponent(name: string): Component {
        return Qt.createComponent(Qt.resolvedUrl(name + ".qml"));
    }

    Connections {
        target: nav

        function onPageRequested(op, routeId, page, properties) {
            const props = { routeId: routeId, pageContent: page, pageProperties: properties };
            switch (op) {
            case AppNavigator.Push:
                stack.push(pageHost, props);
                break;
            case AppNavigator.Replace:
                stack.replace(pageHost, props);
                break;
            case AppNavigator.ReplaceAll:
                stack.replaceAll(pageHost, props);
                break;
            case AppNavigator.Pop:
                stack.pop();
                break;
            }
        }

        function onModalRequested(routeId, kind, content, properties, options) {
            const common = { navigator: nav, routeId: routeId };
            let host = null;
            switch (kind) {
            case AppNavigator.DialogRoute:
                if (!view.dialogHost)
                    view.dialogHost = view.hostComponent("DialogRouteHost");
                host = view.dialogHost.createObject(modalLayer, Object.assign(common, {
                    content: content, contentProperties: properties,
                    barrierDismissible: options.barrierDismissible }));
                break;
            case AppNavigator.SheetRoute:
                if (!view.sheetHost)
                    view.sheetHost = view.hostComponent("SheetRouteHost");
                host = view.sheetHost.createObject(modalLayer, Object.assign(common, {
                    content: content, contentProperties: properties }));
                break;
            case AppNavigator.OverlayRoute:
                if (!view.overlayHost)
                    view.overlayHost = view.hostComponent("ProgressOverlayRoute");
                host = view.overlayHost.createObject(modalLayer, Object.assign(common, {
                    label: options.label || "" }));
                nav.attachItem(routeId, host);
                break;
            case AppNavigator.MenuRoute:
                if (!view.menuHost)
                    view.menuHost = view.hostComponent("MenuRouteHost");
                host = view.menuHost.createObject(modalLayer, Object.assign(common, {
                    content: content, contentProperties: properties,
                    menuX: options.x || 0, menuY: options.y || 0 }));
                break;
            }
            if (!host)
                return;
            host.containmentMask = onlyOnTop.createObject(host, { host: host });
            host.clip = Qt.binding(() => modalLayer.children[modalLayer.children.length - 1] !== host);
            host.closed.connect(() => host.destroy());
            view.modalHosts[routeId] = host;
            host.forceActiveFocus();
        }

        function onModalCloseRequested(routeId) {
            const host = view.modalHosts[routeId];
            delete view.modalHosts[routeId];
            if (host)
                host.close();
            const ids = Object.keys(view.modalHosts);
            if (ids.length > 0)
                view.modalHosts[ids[ids.length - 1]].forceActiveFocus();
            else
                view.forceActiveFocus();
        }
    }
}
