import QtQuick

// The brand mark image.
Image {
    property real size: 48
    width: size
    height: size
    source: "qrc:/Halcyne/assets/brand/mark.png"
    sourceSize: Qt.size(Math.ceil(size * 2), Math.ceil(size * 2))
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
