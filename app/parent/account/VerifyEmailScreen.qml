import QtQuick
import Halcyne

// The form that confirms a new account's e-mail address with the code sent to it.
Item {
    id: screen

    // The address the code was sent to.
    property string email

    VerifyEmailController {
        id: controller
        screen: screen
        email: screen.email
    }

    AccountFormLayout {
        anchors.fill: parent
        showBack: controller.canGoBack
        heading: "Check your email"
        headingSubtitle: controller.subtitle

        AccountTextField {
            id: codeField
            objectName: "codeField"
            width: parent.width
            label: "Code"
            kind: "code"
            maximumLength: 6
            onTextChanged: controller.code = text
        }
        Text {
            // The character counter under the field.
            objectName: "codeCounter"
            width: parent.width
            topPadding: 4
            bottomPadding: 10
            rightPadding: 12
            horizontalAlignment: Text.AlignRight
            text: codeField.length + "/6"
            color: Theme.mutedText
            font: KitRules.font(12, 400)
            textFormat: Text.PlainText
        }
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
        AccountTextButton {
            objectName: "resendButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Send a new code"
            enabled: !controller.busy
            onClicked: controller.resendCode()
        }
    }
}
