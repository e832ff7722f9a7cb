import QtQuick
import Halcyne

// A text in one of the theme's text styles. Plain text unless a caller says otherwise:
// text from outside must never be read as markup.
Text {
    id: label

    property var textStyle: Theme.bodyMedium

    font: label.textStyle.font
    color: label.textStyle.color
    // A style's line height is a multiple of its size; without one, the font's own.
    lineHeightMode: label.textStyle.pixelLineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: label.textStyle.pixelLineHeight > 0 ? label.textStyle.pixelLineHeight : 1.0
    textFormat: Text.PlainText
}
