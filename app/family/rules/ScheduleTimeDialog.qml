pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// A time of day picked on two wheels (hours 00-23, minutes 00-59); closes with "HH:MM",
// or without a value on "Cancel". Besides dragging, a wheel takes the mouse wheel and a
// click on a number; the keys go to the marked wheel: Up and Down move it, Left, Right
// and Tab switch wheels, digits type the time, Enter confirms.
AppDialog {
    id: dialog
    property int hour: 0
    property int minute: 0

    preferredWidth: 300

    TimePickerState {
        id: timePicker
        hour: dialog.hour
        minute: dialog.minute
        onConfirmed: confirm.clicked()
    }

    // One wheel; `marked` when the keys go to it.
    component Wheel: Rectangle {
        id: wheel
        required property TimePickerState picker
        required property int field
        property bool marked: false
        readonly property int value: wheel.field === TimePickerState.Hours ? wheel.picker.hour : wheel.picker.minute
        signal numberTapped
        width: 84
        height: 180
        radius: 18
        color: Theme.cardSurface
        border.width: wheel.marked ? 2 : 0
        border.color: Theme.accent
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 12
            height: parent.height / 5
            radius: 12
            color: Theme.alpha(Theme.accent, 0.12)
        }
        Tumbler {
            id: tumbler
            objectName: wheel.field === TimePickerState.Hours ? "hourTumbler" : "minuteTumbler"
            anchors.fill: parent
            model: wheel.field === TimePickerState.Hours ? 24 : 60
            visibleItemCount: 5
            focusPolicy: Qt.NoFocus // the keys go to the pair of wheels
            currentIndex: wheel.value
            // A drag moves the value; it leaves the marked wheel and a typed digit as they are.
            onCurrentIndexChanged: {
                if (wheel.field === TimePickerState.Hours)
                    wheel.picker.hour = tumbler.currentIndex;
                else
                    wheel.picker.minute = tumbler.currentIndex;
            }
            delegate: Text {
                id: number
                required property int index
                required property var modelData
                objectName: "timeNumber_" + number.modelData
                text: (number.modelData < 10 ? "0" : "") + number.modelData
                font: Theme.headlineSmall.font
                color: number.index === tumbler.currentIndex ? Theme.accent : Theme.mutedText
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (tumbler.visibleItemCount / 2) * 0.7
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                TapHandler {
                    onTapped: {
                        wheel.picker.pick(wheel.field, number.index);
                        wheel.numberTapped();
                    }
                }
            }
            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: (event) => wheel.picker.turn(wheel.field, event.angleDelta.y)
            }
        }
    }

    FocusScope {
        id: keys
        objectName: "timeWheels"
        width: parent.width
        height: 190
        focus: true
        Keys.onPressed: (event) => { event.accepted = timePicker.handleKey(event.key) }
        Component.onCompleted: keys.forceActiveFocus()

        Row {
            anchors.centerIn: parent
            spacing: 10
            Wheel {
                picker: timePicker
                field: TimePickerState.Hours
                marked: timePicker.field === TimePickerState.Hours && keys.activeFocus
                onNumberTapped: keys.forceActiveFocus()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                font: Theme.headlineMedium.font
                color: Theme.foreground
                textFormat: Text.PlainText
            }
            Wheel {
                picker: timePicker
                field: TimePickerState.Minutes
                marked: timePicker.field === TimePickerState.Minutes && keys.activeFocus
                onNumberTapped: keys.forceActiveFocus()
            }
        }
    }

    buttons: [
        RulesTextButton {
            objectName: "cancelTime"
            text: "Cancel"
            onClicked: Presenters.dismissDialog(dialog)
        },
        RulesTextButton {
            id: confirm
            objectName: "confirmTime"
            text: "OK"
            onClicked: Presenters.popWith(dialog, timePicker.text)
        }
    ]
}
