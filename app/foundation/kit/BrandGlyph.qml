import QtQuick
import Halcyne

// The white brand glyph, for gradient and dark backgrounds.
Image {
    property real size: 48
    width: size
    height: size
    source: "qrc:/Halcyne/assets/brand/glyph_white.png"
    sourceSize: KitRules.brandImageSourceSize(size)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
