import QtQuick
import Halcyne

// The app's background: the painted backdrop for the theme's brightness behind the
// content. The painting is cached and redrawn only when the brightness or size changes.
Item {
    id: backdrop
    default property alias content: holder.data

    BrandBackdropPainter {
        objectName: "backdropPainter"
        anchors.fill: parent
        dark: Theme.dark
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
