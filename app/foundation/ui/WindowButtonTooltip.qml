import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A window button's tooltip: the button builds it on its first hover and keeps it.
ToolTip {
    id: tip

    required property TitleBarButton button

    parent: tip.button
    visible: tip.button.showTooltip && tip.button.hovered && tip.button.tooltip.length > 0
    delay: 600
    text: tip.button.tooltip
}
