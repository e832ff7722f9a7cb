pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The parent access sheet: the PIN pad, then (with the parent PIN or an unlock code)
// the parent menu. Closes with {action, minutes, secret}; closing it any other way
// sends nothing.
FocusScope {
    id: sheet

    property bool paused: false
    property alias controller: access
    readonly property alias padLayout: fit
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800

    implicitHeight: access.menuShown ? menu.implicitHeight + 24 : pad.implicitHeight + fit.topGap
    height: implicitHeight
    focus: true

    PinPadLayout {
        id: fit
        windowHeight: sheet.windowHeight
        // A bottom sheet reaches up to Theme.sheetTopClearance below the window's top;
        // 22 px of it are its bottom padding.
        room: sheet.windowHeight - Theme.sheetTopClearance - 22
        padWidth: sheet.width
        headerHeight: padHeader.implicitHeight
        messageTextHeight: pinMessage.implicitHeight
    }

    ParentAccessController {
        id: access
        paused: sheet.paused
        onFinished: (result) => Presenters.popWith(sheet, result)
    }

    Keys.onPressed: (event) => { event.accepted = access.handleKey(event.key, event.text) }
    Component.onCompleted: forceActiveFocus()

    // ---- The PIN pad ----
    Column {
        id: pad
        objectName: "pinPad"
        y: fit.topGap
        width: parent.width
        spacing: 0
        opacity: access.menuShown ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve } }

        IconTitleHeader {
            id: padHeader
            width: parent.width
            icon: "lock"
            title: "Parent access"
            subtitle: "For parents only. Enter your parent PIN or an unlock code."
        }
        SquareGap { size: fit.headerGap }
        Row {
            objectName: "pinDots"
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: access.dotCount
                Item {
                    id: dotCell
                    required property int index
                    readonly property bool entered: index < access.digitCount
                    width: 30
                    height: 16
                    Rectangle {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        radius: 8
                        color: dotCell.entered ? (access.pinError !== "" ? "#E5484D" : Theme.accent) : "transparent"
                        border.width: dotCell.entered ? 0 : 1.6
                        border.color: Theme.alpha(Theme.mutedText, 0.5)
                        Behavior on color { ColorAnimation { duration: 150 } }
                    }
                }
            }
        }
        Item {
            width: parent.width
            // A long refusal takes a second line rather than running into the keys.
            height: fit.messageHeight
            Text {
                id: pinMessage
                objectName: "pinMessage"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: access.pinError !== "" ? access.pinError : access.hintText
                font: access.pinError !== "" ? KitRules.font(14, 600) : KitRules.font(13, 400)
                color: access.pinError !== "" ? "#E5484D" : Theme.mutedText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
        Grid {
            id: keypad
            objectName: "keypad"
            readonly property real cellWidth: fit.keyWidth
            readonly property real cellHeight: fit.keyHeight
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            columnSpacing: 12
            rowSpacing: fit.rowSpacing
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
                PinKeypadKey {
                    required property string modelData
                    objectName: "key_" + modelData
                    width: keypad.cellWidth
                    height: keypad.cellHeight
                    digit: modelData
                    onTapped: access.appendDigit(modelData)
                }
            }
            PinKeypadKey {
                objectName: "key_help"
                width: keypad.cellWidth
                height: keypad.cellHeight
                actionKey: true
                icon: "help"
                tip: "Where is the unlock code?"
                onTapped: access.toggleHelp()
            }
            PinKeypadKey {
                objectName: "key_0"
                width: keypad.cellWidth
                height: keypad.cellHeight
                digit: "0"
                onTapped: access.appendDigit("0")
            }
            PinKeypadKey {
                objectName: "key_delete"
                width: keypad.cellWidth
                height: keypad.cellHeight
                actionKey: true
                icon: "backspace"
                tip: "Delete"
                onTapped: access.deleteDigit()
                onLongPressed: access.clearDigits()
            }
        }
        Item {
            id: helpBox
            width: parent.width
            height: access.helpShown ? helpCard.height + 14 : 0
            clip: true
            Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve } }
            Rectangle {
                id: helpCard
                objectName: "unlockHelp"
                y: 14
                width: parent.width
                height: helpRow.implicitHeight + 28
                radius: 16
                color: Theme.cardSurface
                Row {
                    id: helpRow
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 10
                    KitIcon {
                        width: 20
                        height: 20
                        name: "lightbulb"
                        color: Theme.accent
                    }
                    Text {
                        width: parent.width - 30
                        text: "Forgot the PIN, or not near this device? In the parent app, open Devices, tap this device, then Unlock code. The code changes every 5 minutes and works without internet."
                        font: KitRules.font(13.5, 400)
                        color: Theme.foreground
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
        }
        SquareGap { size: fit.buttonGap }
        PrimaryButton {
            objectName: "continueButton"
            width: parent.width
            height: 54
            label: "Continue"
            busy: access.busy
            action: access.canSubmit ? function() { access.submit() } : null
        }
    }

    // ---- The parent menu ----
    Column {
        id: menu
        objectName: "parentMenu"
        y: 24
        x: access.menuShown ? 0 : 0.06 * sheet.width
        width: parent.width
        spacing: 0
        opacity: access.menuShown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve } }
        Behavior on x { NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve } }

        IconTitleHeader {
            width: parent.width
            icon: "verified_user"
            tint: "#14A37F"
            title: "Hi, parent"
            subtitle: "What would you like to do on this device? Each change is shown in your parent app."
        }
        SquareGap { size: 20 }
        ParentMenuTile {
            objectName: "resumeTile"
            visible: access.paused
            width: parent.width
            highlighted: true
            icon: "play_arrow"
            title: "Resume protection now"
            subtitle: "Protection is paused. Turn the rules back on straight away."
            action: function() { access.finish("resume") }
        }
        SquareGap { size: 12; visible: access.paused }
        ParentMenuTile {
            objectName: "pauseTile"
            width: parent.width
            icon: "pause"
            title: access.pauseTitle
            subtitle: "Everything opens for a while, then the rules come back on by themselves."
            SquareGap { size: 14 }
            DurationChooser {
                objectName: "pauseDuration"
                width: parent.width
                value: access.pauseMinutes
                presets: [15, 30, 60, 120]
                allowRestOfToday: false
                max: 240
                onChosen: (minutes) => access.pauseMinutes = minutes
            }
            SquareGap { size: 12 }
            ChildTonalButton {
                objectName: "pauseButton"
                iconName: "pause_circle"
                text: access.pauseLabel
                onClicked: access.finish("pause", access.pauseMinutes)
            }
        }
        SquareGap { size: 12 }
        ParentMenuTile {
            objectName: "turnOffTile"
            width: parent.width
            danger: true
            icon: "power"
            title: "Turn off protection"
            subtitle: "Removes Halcyne from this device. Your rules stop working here."
            action: function() { access.confirmTurnOff() }
        }
        SquareGap { size: 10 }
        ChildTonalButton {
            objectName: "doneButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Done"
            background: Item { implicitHeight: 40 }
            onClicked: Presenters.dismissRoute(sheet)
        }
    }
}
