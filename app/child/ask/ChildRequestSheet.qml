pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The ask-a-parent sheet: more time, an app or a website, for how long, and a note.
// Closes with {message, minutes, subject}; a tap outside closes it without sending.
Column {
    id: sheet

    property string kind: "time"
    property string subject
    property string label
    property alias controller: request

    spacing: 0

    ChildRequestController {
        id: request
        kind: sheet.kind
        subject: sheet.subject
        label: sheet.label
    }

    function send() {
        const result = request.submit()
        if (result)
            Presenters.popWith(sheet, result)
    }

    SquareGap { size: 24 }
    IconTitleHeader {
        width: parent.width
        icon: request.headerIcon
        title: request.headerTitle
        subtitle: request.headerSubtitle
    }
    SquareGap { size: 20 }

    BlockedAppChip {
        visible: request.showsAppChip
        width: parent.width
        name: request.appName
        detail: request.appDetail
    }

    Column {
        visible: request.showsWebsiteField
        width: parent.width
        spacing: 6
        TextField {
            id: website
            objectName: "websiteField"
            width: parent.width
            leftPadding: 46
            padding: 14
            text: request.websiteText
            placeholderText: "example.com"
            placeholderTextColor: Theme.mutedText
            color: Theme.foreground
            font: Theme.bodyLarge.font
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Accessible.name: "Website"
            background: Rectangle {
                radius: Theme.inputRadius
                color: Theme.inputFill
                border.width: website.activeFocus || request.websiteError !== "" ? 1.8 : 1
                border.color: request.websiteError !== "" ? "#E5484D"
                            : website.activeFocus ? Theme.primary : Theme.outlineVariant
            }
            onTextEdited: request.websiteText = text
            onAccepted: sheet.send()
            Component.onCompleted: if (request.focusWebsiteAtOnce) forceActiveFocus()
            KitIcon {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "language"
                color: Theme.mutedText
            }
            Text {
                // The field's label, above the typed text once there is some.
                anchors.left: parent.left
                anchors.leftMargin: 46
                anchors.top: parent.top
                anchors.topMargin: -9
                visible: website.text !== "" || website.activeFocus
                text: "Website"
                font: KitRules.font(11.5, 600)
                color: request.websiteError !== "" ? "#E5484D" : Theme.mutedText
                textFormat: Text.PlainText
                Rectangle {
                    z: -1
                    anchors.fill: parent
                    anchors.margins: -3
                    color: Theme.surface
                }
            }
        }
        Text {
            objectName: "websiteError"
            visible: request.websiteError !== ""
            x: 14
            width: parent.width - 14
            text: request.websiteError
            font: KitRules.font(12.5, 500)
            color: "#E5484D"
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    SquareGap { size: 22; visible: request.kind !== "time" }
    CaptionText {
        width: parent.width
        text: request.durationCaption
    }
    SquareGap { size: 8 }
    DurationChooser {
        objectName: "duration"
        width: parent.width
        value: request.minutes
        presets: request.presets
        allowRestOfToday: request.allowRestOfToday
        max: request.maxMinutes
        onChosen: (minutes) => request.minutes = minutes
    }

    SquareGap { size: 22 }
    CaptionText {
        width: parent.width
        text: "Add a note (optional)"
    }
    SquareGap { size: 8 }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: request.quickReasons
            SelectablePill {
                required property string modelData
                label: modelData
                selected: request.note === modelData
                onTapped: request.useQuickReason(modelData)
            }
        }
    }
    SquareGap { size: 10 }
    ScrollView {
        width: parent.width
        height: Math.min(note.implicitHeight, 3 * note.font.pixelSize * 1.5 + 28)
        TextArea {
            id: note
            objectName: "noteField"
            text: request.note
            placeholderText: "Why do you need it?"
            placeholderTextColor: Theme.mutedText
            color: Theme.foreground
            font: Theme.bodyLarge.font
            wrapMode: TextEdit.Wrap
            padding: 14
            textFormat: TextEdit.PlainText
            inputMethodHints: Qt.ImhMultiLine
            Accessible.name: "Note"
            background: Rectangle {
                radius: Theme.inputRadius
                color: Theme.inputFill
                border.width: note.activeFocus ? 1.8 : 1
                border.color: note.activeFocus ? Theme.primary : Theme.outlineVariant
            }
            onTextChanged: {
                if (text !== request.note) {
                    request.note = text
                    if (text !== request.note) {
                        // Over the limit: the field refuses the extra characters.
                        const at = Math.min(cursorPosition, request.note.length)
                        text = request.note
                        cursorPosition = at
                    }
                }
            }
        }
    }

    SquareGap { size: 18 }
    PrimaryButton {
        objectName: "sendRequest"
        width: parent.width
        height: 54
        icon: "send"
        label: request.sendLabel
        action: function() { sheet.send() }
    }
}
