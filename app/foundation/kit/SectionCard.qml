import QtQuick
import Halcyne

// A raised card with a titled head, a hairline and a body.
Item {
    id: card
    property string title
    property string icon
    property Item trailing: null
    default property alias body: bodyHolder.data

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 40

    KitShadow {
        anchors.fill: parent
        anchors.margins: -padding
        visible: !Theme.dark
        radius: 24
        blur: 6
        dy: 2
        color: Theme.cardShadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Theme.surface
        border.width: 1
        border.color: Theme.outlineVariant
    }
    Column {
        id: column
        x: 22
        y: 20
        width: card.width - 44
        spacing: 0

        Row {
            width: parent.width
            spacing: 12
            IconBadge {
                id: headIcon
                visible: card.icon !== ""
                icon: card.icon
                size: 36
                filled: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (headIcon.visible ? headIcon.width + 12 : 0)
                       - (trailingHolder.width > 0 ? trailingHolder.width + 12 : 0)
                text: card.title
                font: KitRules.resized(Theme.titleLarge.font, 18.5)
                color: Theme.foreground
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Item {
                id: trailingHolder
                anchors.verticalCenter: parent.verticalCenter
                width: card.trailing ? card.trailing.width : 0
                height: card.trailing ? card.trailing.height : 0
                children: card.trailing ? [card.trailing] : []
            }
        }
        SquareGap { size: 14 }
        Rectangle {
            width: parent.width
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.alpha(Theme.accent, 0.35) }
                GradientStop { position: 1; color: Theme.alpha(Theme.raisedSurface, 0) }
            }
        }
        SquareGap { size: 10 }
        Item {
            id: bodyHolder
            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
    }
}
