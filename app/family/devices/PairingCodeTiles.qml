pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The pairing code, one large gradient glyph per character, then a copy button; the
// row scales down to fit `maxWidth`.
Item {
    id: tiles
    property string code
    property real maxWidth: 400
    signal copyRequested

    readonly property real fit: row.implicitWidth > maxWidth ? maxWidth / row.implicitWidth : 1
    implicitWidth: row.implicitWidth * fit
    implicitHeight: row.implicitHeight * fit

    Row {
        id: row
        scale: tiles.fit
        transformOrigin: Item.TopLeft
        spacing: 6
        Repeater {
            model: tiles.code.length
            delegate: AppearAnimation {
                id: glyphCell
                required property int modelData
                index: glyphCell.modelData
                step: 40
                offset: Qt.point(0, 10)
                width: glyph.implicitWidth
                height: glyph.implicitHeight
                Text {
                    id: glyph
                    // The brand gradient across the row: each glyph takes its place's colour.
                    readonly property real t: tiles.code.length > 1 ? glyphCell.modelData / (tiles.code.length - 1) : 0
                    text: tiles.code.charAt(glyphCell.modelData)
                    font: KitRules.font(30, 800, 3, true)
                    color: t < 0.5 ? Theme.blend("#5B34E0", "#B03FD9", 2 * t) : Theme.blend("#B03FD9", "#F0605A", 2 * t - 1)
                    textFormat: Text.PlainText
                }
            }
        }
        ToolButton {
            id: copyButton
            objectName: "copyCode"
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40
            PlainToolTip { visible: copyButton.hovered; text: "Copy" }
            Accessible.name: "Copy"
            contentItem: DevicesIcon { name: "copy"; color: Theme.mutedText }
            background: Rectangle { radius: 20; color: copyButton.hovered ? Theme.alpha(Theme.foreground, 0.06) : "transparent" }
            onClicked: tiles.copyRequested()
        }
    }
}
