import QtQuick

// Lays its content out no wider than maxWidth, centred in the space it is given.
Item {
    id: box
    property real maxWidth: 1120
    default property alias content: holder.data
    implicitHeight: holder.childrenRect.height
    implicitWidth: Math.min(maxWidth, holder.childrenRect.width)

    Item {
        id: holder
        width: Math.min(box.width, box.maxWidth)
        height: box.height
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
