import QtQuick
import Halcyne

// The child picker, shown with showAppDialog: the family's children as tiles, a hint
// that names whose rules will apply, and the confirm button. Cancel closes it without a
// value; confirm closes it with {"child": <map or null>}. Child names are plain text.
Item {
    id: dialog

    property var children: []
    property string title: "Whose device is this?"
    property string subtitle: "It gets that child's rules and its activity shows on their page."
    property string confirmLabel
    property var currentChildId: null
    property string eyebrow
    property bool allowNoChild: false
    readonly property alias picker: picker
    readonly property real windowHeight: parent ? parent.height : 800

    width: Math.min(520, (parent ? parent.width : 560) - 40)
    implicitHeight: column.implicitHeight + 26 + 20
    height: implicitHeight

    ChildPickerController {
        id: picker
        children: dialog.children
        currentChildId: dialog.currentChildId
        allowNoChild: dialog.allowNoChild
    }

    KitShadow {
        anchors.fill: parent
        anchors.margins: -padding
        radius: 30
        blur: 60
        dy: 24
        color: Theme.alpha("#5B34E0", 0.25)
    }
    Rectangle {
        anchors.fill: parent
        radius: 30
        color: Theme.surface
    }

    Column {
        id: column
        x: 26
        y: 26
        width: dialog.width - 52
        spacing: 0

        Item {
            width: parent.width
            height: Math.max(44, heading.implicitHeight, cancelButton.height)
            IconBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                icon: "family"
                size: 44
                filled: true
            }
            Column {
                id: heading
                anchors.left: badge.right
                anchors.leftMargin: 14
                anchors.right: cancelButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "pickerEyebrow"
                    visible: dialog.eyebrow !== ""
                    width: parent.width
                    text: dialog.eyebrow.toUpperCase()
                    font: KitRules.font(11, 700, 1.3)
                    color: Theme.accent
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                ThemeText {
                    objectName: "pickerTitle"
                    width: parent.width
                    text: dialog.title
                    textStyle: Theme.titleLarge
                    wrapMode: Text.Wrap
                }
            }
            TextIconButton {
                id: cancelButton
                objectName: "pickerCancel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: "Cancel"
                iconName: "close"
                onClicked: Presenters.dismissRoute(dialog)
            }
        }
        SquareGap { size: 6 }
        ThemeText {
            width: parent.width
            text: dialog.subtitle
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
        SquareGap { size: 20 }

        Flickable {
            id: scroller
            width: parent.width
            height: Math.min(tiles.implicitHeight, dialog.windowHeight / 2)
            contentWidth: width
            contentHeight: tiles.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Flow {
                id: tiles
                // A centred wrapping row: as wide as the tiles of its fullest row.
                readonly property int perRow: Math.max(1, Math.floor((scroller.width + 12) / (136 + 12)))
                readonly property int columns: Math.min(perRow, Math.max(1, repeater.count))
                width: columns * (136 + 12) - 12
                x: (scroller.width - width) / 2
                spacing: 12
                Repeater {
                    id: repeater
                    model: picker.entries
                    delegate: AppearAnimation {
                        id: entry
                        required property int index
                        required property var child
                        required property string key
                        required property bool selected
                        required property bool current
                        index: entry.index
                        step: 55
                        offset: Qt.point(0, 18)
                        width: 136
                        height: tile.implicitHeight
                        ChildChoiceTile {
                            id: tile
                            objectName: "choice_" + entry.key
                            child: entry.child
                            selected: entry.selected
                            current: entry.current
                            action: function() { picker.select(entry.key); }
                        }
                    }
                }
            }
        }

        SquareGap { size: 20 }
        Text {
            id: hint
            objectName: "pickerHint"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: picker.hint
            font: KitRules.font(13, 400)
            color: Theme.mutedText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            onTextChanged: fadeIn.restart()
            NumberAnimation {
                id: fadeIn
                target: hint
                property: "opacity"
                from: 0
                to: 1
                duration: 220
            }
        }
        SquareGap { size: 14 }
        PrimaryButton {
            objectName: "pickerConfirm"
            width: parent.width
            label: dialog.confirmLabel
            icon: "arrow_forward"
            action: picker.canConfirm ? function() { Presenters.popWith(dialog, picker.confirmedValue()); } : null
        }
    }
}
