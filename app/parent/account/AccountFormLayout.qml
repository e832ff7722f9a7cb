import QtQuick
import Halcyne

// The heading and field column shared by the four account forms, in the onboarding
// frame. The form's fields are this item's children, placed under the heading.
OnboardingFrame {
    id: layout

    property string heading
    property string headingSubtitle
    default property alias fields: fieldColumn.data

    title: "Calm, fair protection for the whole family."
    subtitle: "One parent account for every child and every device."

    Text {
        width: parent.width
        text: "PARENT ACCOUNT"
        color: Theme.accent
        font: KitRules.font(11.5, 700, 1.4)
        textFormat: Text.PlainText
    }
    Item { width: 1; height: 6 }
    Text {
        objectName: "formHeading"
        width: parent.width
        text: layout.heading
        color: Theme.headlineMedium.color
        font: KitRules.resized(Theme.headlineMedium.font, 30)
        lineHeightMode: Text.FixedHeight
        lineHeight: 30 * 1.12
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Item { width: 1; height: 8; visible: layout.headingSubtitle !== "" }
    Text {
        objectName: "formSubtitle"
        visible: layout.headingSubtitle !== ""
        width: parent.width
        text: layout.headingSubtitle
        color: Theme.mutedText
        font: KitRules.font(15, 400)
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    Item { width: 1; height: 26 }
    Column {
        id: fieldColumn
        width: parent.width
        spacing: 0
    }
}
