import QtQuick
import Halcyne

// The app's frame around its navigator: the backdrop, the app's own 40 px title bar
// (hidden while a screen with its own title area is the only page), the root
// navigator, and the toast host above all.
FocusScope {
    id: frame

    property alias navigatorView: navigatorView
    readonly property AppNavigator navigator: navigatorView.navigator
    readonly property alias windowControls: controls

    focus: true

    WindowControls {
        id: controls
        window: frame.Window.window
    }

    FrameBackdrop { anchors.fill: parent }

    WindowTitleBar {
        id: titleBar
        objectName: "frameTitleBar"
        visible: !controls.hideTitleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? Theme.titleBarHeight : 0
        controls: controls
        // A dialog, sheet or menu covers the strip (see the navigator's modal layer); the
        // strip's drag handlers would still react to a press on the dimming above them.
        enabled: navigatorView.modalLayer.children.length === 0
    }

    AppNavigatorView {
        id: navigatorView
        objectName: "rootNavigator"
        root: true
        focus: true
        backdropOffset: titleBar.height
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
    }

    ToastHost {
        anchors.fill: parent
    }
}
