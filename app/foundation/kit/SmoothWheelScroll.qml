import QtQuick
import Halcyne

// Wraps a page body so mouse-wheel steps on its Flickable glide; trackpads scroll as usual.
Item {
    id: wrapper
    property Item flickable: null
    default property alias content: holder.data
    readonly property alias glide: glide

    Item {
        id: holder
        anchors.fill: parent
    }
    WheelGlide {
        id: glide
        flickable: wrapper.flickable
    }
}
