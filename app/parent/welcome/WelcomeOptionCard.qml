import QtQuick
import Halcyne

// One answer of the welcome screen: an elevated card with an icon badge, a title, a
// subtitle and a forward arrow; the whole card is one tap target. The highlighted form
// has an accent border and a filled badge.
PressableCard {
    id: card

    property string icon
    property string title
    property string subtitle
    property bool highlighted: false
    property bool busy: false

    borderRadius: 22
    implicitHeight: row.implicitHeight + 36

    Accessible.role: Accessible.Button
    Accessible.name: card.title

    KitShadow {
        anchors.fill: parent
        anchors.margins: -padding
        visible: !Theme.dark
        radius: 22
        blur: 6
        dy: 2
        color: Theme.cardShadow
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 22
        color: Theme.surface
        border.width: card.highlighted ? 1.6 : 1
        border.color: card.highlighted ? Theme.alpha(Theme.accent, 0.45) : Theme.raisedSurface
    }
    Rectangle {
        // The ink of a press, inside the card's corners.
        anchors.fill: parent
        radius: 22
        color: Theme.alpha(Theme.accent, 0.10)
        opacity: card.pressed ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    Row {
        id: row
        x: 18
        y: 18
        width: card.width - 36
        spacing: 16

        Rectangle {
            id: badge
            width: 50
            height: 50
            radius: 16
            anchors.verticalCenter: parent.verticalCenter
            color: card.highlighted ? "transparent" : Theme.alpha(Theme.accent, Theme.dark ? 0.18 : 0.10)
            BrandGradientBox {
                anchors.fill: parent
                radius: badge.radius
                visible: card.highlighted
            }
            OnboardingIcon {
                anchors.centerIn: parent
                width: 26
                height: 26
                name: card.icon
                color: card.highlighted ? "white" : Theme.accent
            }
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - badge.width - trailing.width - 2 * row.spacing
            spacing: 3
            ThemeText {
                width: parent.width
                textStyle: Theme.titleMedium
                text: card.title
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                font: KitRules.font(13.5, 400)
                color: Theme.mutedText
                text: card.subtitle
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        Item {
            id: trailing
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            OnboardingIcon {
                anchors.fill: parent
                visible: !card.busy
                name: "arrow_forward"
                color: Theme.accent
            }
            KitSpinner {
                anchors.centerIn: parent
                visible: card.busy
                size: 18
                color: Theme.accent
            }
        }
    }
}
