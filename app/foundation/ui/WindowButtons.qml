import QtQuick
import Halcyne

// Minimise, maximise or restore, and close. Compact (32) in the frame's title bar, 38
// at the end of a screen's own top bar.
Row {
    id: buttons

    property bool compact: false
    // Tooltips need an overlay inside a route; the frame's own title bar gives the text
    // to accessibility only.
    property bool showTooltips: true
    required property WindowControls controls
    readonly property real buttonSize: compact ? 32 : 38

    TitleBarButton {
        objectName: "minimiseButton"
        icon: "remove"
        tooltip: "Minimise"
        showTooltip: buttons.showTooltips
        size: buttons.buttonSize
        iconSize: 17
        onActivated: buttons.controls.minimize()
    }
    TitleBarButton {
        objectName: "maximiseButton"
        icon: buttons.controls.maximized ? "filter_none" : "crop_square"
        tooltip: buttons.controls.maximizeTooltip
        showTooltip: buttons.showTooltips
        size: buttons.buttonSize
        iconSize: buttons.controls.maximized ? 14 : 16
        onActivated: buttons.controls.toggleMaximize()
    }
    TitleBarButton {
        objectName: "closeButton"
        icon: "close"
        tooltip: "Close"
        showTooltip: buttons.showTooltips
        size: buttons.buttonSize
        iconSize: 17
        isClose: true
        onActivated: buttons.controls.close()
    }
}
