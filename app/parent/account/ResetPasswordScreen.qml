import QtQuick
import Halcyne

// The two-step password reset: a code by e-mail, then the new password.
Item {
    id: screen

    ResetPasswordController {
        id: controller
        screen: screen
    }

    AccountFormLayout {
        anchors.fill: parent
        showBack: controller.canGoBack
        heading: "Reset your password"
        headingSubtitle: controller.subtitle

        AccountTextField {
            objectName: "emailField"
            width: parent.width
            label: "Email"
            kind: "email"
            enabled: !controller.codeSent
            onTextChanged: controller.email = text
        }
        Column {
            width: parent.width
            visible: controller.codeSent
            Item { width: 1; height: 12 }
            AccountTextField {
                objectName: "codeField"
                width: parent.width
                label: "Code from the email"
                kind: "code"
                onTextChanged: controller.code = text
            }
            Item { width: 1; height: 12 }
            AccountTextField {
                objectName: "newPasswordField"
                width: parent.width
                label: "New password"
                kind: "password"
                onTextChanged: controller.newPassword = text
            }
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
    }
}
