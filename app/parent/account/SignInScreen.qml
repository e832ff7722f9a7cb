import QtQuick
import Halcyne

// The parent's sign-in form.
Item {
    id: screen

    SignInController {
        id: controller
        screen: screen
    }

    AccountFormLayout {
        anchors.fill: parent
        showBack: controller.canGoBack
        heading: "Sign in"
        headingSubtitle: "Your Olvane Halcyne parent account"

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
            label: "Password"
            kind: "password"
            onTextChanged: controller.password = text
        }
        Item { width: 1; height: 16 }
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
            enabled: !controller.busy
            onClicked: controller.submit()
        }
        Item { width: 1; height: 8 }
        AccountTextButton {
            objectName: "forgotPasswordButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Forgot password?"
            onClicked: controller.openResetPassword()
        }
        Item { width: 1; height: 12 }
        Row {
            id: divider
            width: parent.width
            Rectangle {
                width: (divider.width - newTo.width) / 2
                height: 1
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.outlineVariant
            }
            Text {
                id: newTo
                leftPadding: 12
                rightPadding: 12
                text: "New to Halcyne?"
                color: Theme.alpha(Theme.mutedText, 0.9)
                font: KitRules.font(13, 400)
                textFormat: Text.PlainText
            }
            Rectangle {
                width: (divider.width - newTo.width) / 2
                height: 1
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.outlineVariant
            }
        }
        Item { width: 1; height: 12 }
        AccountOutlinedButton {
            objectName: "createAccountButton"
            width: parent.width
            text: "Create a parent account"
            onClicked: controller.openCreateAccount()
        }
    }
}
