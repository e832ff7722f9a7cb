import QtQuick
import Halcyne

// The form that creates a parent account.
Item {
    id: screen

    CreateAccountController {
        id: controller
        screen: screen
    }

    AccountFormLayout {
        anchors.fill: parent
        showBack: controller.canGoBack
        heading: "Create your parent account"
        headingSubtitle: ""

        AccountTextField {
            objectName: "nameField"
            width: parent.width
            label: "Your name"
            onTextChanged: controller.name = text
        }
        Item { width: 1; height: 12 }
        AccountTextField {
            objectName: "emailField"
            width: parent.width
            label: "Email"
            kind: "email"
            onTextChanged: controller.email = text
        }
        Item { width: 1; height: 12 }
        AccountTextField {
            objectName: "passwordField"
            width: parent.width
            label: "Password (at least 10 characters)"
            kind: "password"
            onTextChanged: controller.password = text
        }
        Item { width: 1; height: 12 }
        AccountCountryField {
            objectName: "countryField"
            width: parent.width
            countries: controller.countries
            currentIndex: controller.countryIndex
            onActivated: (index) => controller.onCountryChanged(controller.countries[index].code)
        }
        Item { width: 1; height: 12 }
        TimeZoneField {
            objectName: "timeZoneField"
            width: parent.width
            zone: controller.timeZone
            onZonePicked: (zone) => controller.applyDetectedZone(zone)
        }
        Item { width: 1; height: 12 }
        AccountConsentTile {
            objectName: "consentBox"
            width: parent.width
            checked: controller.consentGiven
            text: "I am the parent or legal guardian of the children I will protect, and I agree to the Terms and Privacy Policy. Halcyne processes only what the protection needs; it never reads messages, keystrokes or passwords."
            onToggled: controller.consentGiven = checked
        }
        Item { width: 1; height: 12 }
        AccountErrorLine {
            objectName: "formError"
            width: parent.width
            message: controller.formError
        }
        AccountMainButton {
            objectName: "submitButton"
            width: parent.width
            text: controller.mainButtonText
            busy: controller.busy
            enabled: controller.canSubmit
            onClicked: controller.submit()
        }
    }
}
