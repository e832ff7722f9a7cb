import QtQuick
import Halcyne

// A text that shrinks so its longest word fits on one line of maxWidth.
Text {
    id: fit
    property font baseFont: Theme.bodyMedium.font
    property real maxWidth: 0
    property int maxLines: 3
    readonly property real factor: KitRules.fitWordsFactor(text, baseFont, maxWidth)
    readonly property real basePixelSize: KitRules.pixelSizeOf(baseFont)

    font: factor === 1 ? baseFont : KitRules.resized(baseFont, basePixelSize * factor)
    wrapMode: Text.WordWrap
    maximumLineCount: maxLines
    elide: Text.ElideRight
    textFormat: Text.PlainText
}
