import QtQuick
import Halcyne

// "Still stuck?": a person to write to, and the product's web site.
PageFrame {
    id: card
    objectName: "supportCard"
    cornerRadius: 28
    padding: 24

    Flow {
        width: parent.width
        spacing: 18
        KitIcon {
            width: 40
            height: 40
            name: "support_agent"
            color: "white"
        }
        Column {
            width: Math.min(420, card.width - 2 * card.padding)
            spacing: 4
            Text {
                width: parent.width
                text: "Still stuck?"
                font: KitRules.font(22, 700, 0, true)
                color: "white"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width
                text: "Write to us and a person at Olvane Labs will answer, usually within one working day."
                font: KitRules.font(14.5, 400)
                color: "white"
                lineHeightMode: Text.FixedHeight
                lineHeight: 14.5 * 1.45
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        PageActionButton {
            objectName: "emailSupport"
            kind: "filled"
            iconName: "mail"
            text: "Email support"
            fill: "white"
            tint: "#5B34E0"
            onClicked: SupportLinks.open(SupportLinks.helpMailLink)
        }
        PageActionButton {
            objectName: "websiteButton"
            kind: "outlined"
            iconName: "open_in_new"
            text: "Website"
            tint: "white"
            borderColor: Qt.rgba(1, 1, 1, 0.54)
            onClicked: SupportLinks.open(SupportLinks.productSite)
        }
    }
}
