import QtQuick
import Halcyne

// A hero panel on the faceted brand gradient; content on it is white.
Item {
    id: frame
    property real cornerRadius: 28
    property real padding: 24
    default property alias content: holder.data

    implicitHeight: holder.childrenRect.height + 2 * padding
    implicitWidth: holder.childrenRect.width + 2 * padding

    LowPolyPainter {
        anchors.fill: parent
        radius: frame.cornerRadius
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: frame.padding
    }
}
