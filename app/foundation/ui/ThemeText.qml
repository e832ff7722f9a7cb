import QtQuick
import Halcyne

// A text in one of the theme's text styles. Plain text unless a caller says otherwise:
// text from outside must never be read as markup.
Text {
    id: label

    property var textStyle: Theme.bodyMedium

    font: label.textStyle.font
    color: label.textStyle.color
    lineHeightMode: Text.FixedHeight
    lineHeight: label.textStyle.pixelLineHeight > 0 ? label.textStyle.pixelLineHeight
                                                    : Math.ceil(label.fontInfo.pixelSize * 1.3)
    textFormat: Text.PlainText
}
