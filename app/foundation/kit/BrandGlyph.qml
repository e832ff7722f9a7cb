import QtQuick
import Halcyne

// The white brand glyph, for gradient and dark backgrounds.
Image {
    property real size: 48
    width: size
    height: size
    source: KitRules.brandImage("glyph_white")
    sourceSize: KitRules.brandImageSourceSize(size)
    fillMode: Image.PreserveAspectFit
    smooth: true
}
