import QtQuick
import Halcyne

// The first-run question: whose device is this?
Item {
    id: screen

    WelcomeController {
        id: controller
        screen: screen
    }

    OnboardingFrame {
        anchors.fill: parent
        title: "Protecting their digital world."
        subtitle: "Age-right filtering, fair screen time and a simple way for children to ask. Visible on every device, never hidden."
        showBack: false

        Text {
            width: parent.width
            text: "WELCOME"
            color: Theme.accent
            font: KitRules.font(11.5, 700, 1.4)
            textFormat: Text.PlainText
        }
        Item { width: 1; height: 6 }
        ThemeText {
            width: parent.width
            textStyle: Theme.headlineMedium
            font: KitRules.resized(Theme.headlineMedium.font, 30)
            text: "Whose device is this?"
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 6 }
        ThemeText {
            width: parent.width
            color: Theme.mutedText
            text: "Choose once. You can change it later with the parent PIN."
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 24 }
        WelcomeOptionCard {
            objectName: "parentOption"
            width: parent.width
            highlighted: true
            icon: "admin_panel_settings"
            title: "Mine: I am a parent"
            subtitle: "Manage your children, their rules and their devices."
            busy: controller.busy
            action: function() { controller.chooseParentMode(); }
        }
        Item { width: 1; height: 12 }
        WelcomeOptionCard {
            objectName: "childOption"
            width: parent.width
            icon: "child_care"
            title: "My child's device"
            subtitle: "Protect this device. A parent signs in or scans a code once to set it up."
            action: function() { controller.openChildSetup(); }
        }
        Item { width: 1; height: 24 }
        Row {
            width: parent.width
            spacing: 10
            OnboardingIcon {
                id: eye
                width: 18
                height: 18
                name: "visibility"
                color: Theme.accent
            }
            Text {
                width: parent.width - eye.width - parent.spacing
                text: "Halcyne is visible on every protected device. It never reads messages, keystrokes or passwords."
                color: Theme.mutedText
                font: KitRules.font(13, 400)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
}
