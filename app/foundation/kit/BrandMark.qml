import QtQuick
import Halcyne

// The brand mark image.
Image {
    property real size: 48
    width: size
    height: size
    source: KitRules.brandImage("mark")
    sourceSize: KitRules.brandImageSourceSize(size)
    fillMode: Image.PreserveAspectFit
    smooth: true
}
