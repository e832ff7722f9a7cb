import QtQuick

// The white brand glyph, for gradient and dark backgrounds.
Image {
    property real size: 48
    width: size
    height: size
    source: "qrc:/Halcyne/assets/brand/glyph_white.png"
    sourceSize: Qt.size(Math.ceil(size * 2), Math.ceil(size * 2))
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
