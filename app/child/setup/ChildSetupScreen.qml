import QtQuick
import Halcyne

// "Protect this device": pairs this device with the family by a pairing code or by a
// parent's sign-in and the chosen child. Every decision is the controller's.
FocusScope {
    id: screen

    readonly property alias controller: setup

    focus: true
    // While a run goes the screen cannot be left, not even with the back key.
    Keys.onBackPressed: (event) => event.accepted = setup.busy

    ChildSetupController {
        id: setup
    }
    ScreenRoute {
        id: route
        screen: screen
    }

    OnboardingFrame {
        id: frame
        anchors.fill: parent
        title: "Set up protection on this device."
        subtitle: "A parent does this once. After that, Halcyne stays on and visible."
        // While a run goes there is no way back; the run keeps the screen it started on.
        showBack: route.canGoBack && !setup.busy

        Column {
            width: parent.width
            spacing: 0

            Text {
                text: "CHILD'S DEVICE"
                font: KitRules.font(11.5, 700, 1.4)
                color: Theme.accent
                textFormat: Text.PlainText
            }
            SquareGap { size: 6 }
            ThemeText {
                width: parent.width
                text: "Protect this device"
                font: KitRules.resized(Theme.headlineMedium.font, 30)
                color: Theme.foreground
                wrapMode: Text.Wrap
            }
            SquareGap { size: 8 }
            ThemeText {
                width: parent.width
                text: "In the parent app: Devices > Protect a device. Then scan or type the code here, or sign in with the parent account."
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
            SquareGap { size: 22 }
            WaySwitch {
                objectName: "waySwitch"
                width: parent.width
                value: setup.signInMode
                first: "Pairing code"
                second: "Parent sign-in"
                firstIcon: "qr_code"
                secondIcon: "person"
                showIcons: screen.width >= 400
                enabled: !setup.busy
                onChosen: (value) => setup.signInMode = value
            }
            SquareGap { size: 18 }

            CaptionedField {
                objectName: "codeField"
                visible: !setup.signInMode
                width: parent.width
                label: "Code, like 7KQ2-M9XA"
                text: setup.code
                font: KitRules.font(20, 600, 3)
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                onEdited: (text) => setup.code = text
                onAccepted: setup.run()
            }
            Column {
                visible: setup.signInMode
                width: parent.width
                spacing: 12
                CaptionedField {
                    objectName: "emailField"
                    width: parent.width
                    label: "Parent email"
                    text: setup.email
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    onEdited: (text) => setup.email = text
                }
                CaptionedField {
                    objectName: "passwordField"
                    width: parent.width
                    label: "Password"
                    text: setup.password
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    onEdited: (text) => setup.password = text
                    onAccepted: setup.run()
                }
            }
            SquareGap { size: 18 }
            ThemeText {
                objectName: "setupError"
                visible: setup.error !== ""
                width: parent.width
                text: setup.error
                color: "#E5484D"
                wrapMode: Text.Wrap
            }
            SquareGap { size: setup.error !== "" ? 12 : 0 }
            PrimaryButton {
                objectName: "setupButton"
                width: parent.width
                label: setup.buttonLabel
                icon: "verified_user"
                busy: setup.busy
                action: function() { setup.run(); }
            }
        }
    }
}
