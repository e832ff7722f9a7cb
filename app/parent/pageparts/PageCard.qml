import QtQuick
import Halcyne

// The raised card of the pages: the theme's surface, a hairline border and, in the
// light theme, a soft shadow. Content is laid out inside `padding`.
Item {
    id: card

    property real padding: 18
    property real radius: 24
    property color color: Theme.surface
    default property alias content: holder.data

    implicitHeight: holder.childrenRect.height + 2 * padding

    KitShadow {
        anchors.fill: parent
        anchors.margins: -padding
        visible: !Theme.dark
        radius: card.radius
        blur: 6
        dy: 2
        color: Theme.cardShadow
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.color
        border.width: 1
        border.color: Theme.outlineVariant
    }
    Item {
        id: holder
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        height: childrenRect.height
    }
}
