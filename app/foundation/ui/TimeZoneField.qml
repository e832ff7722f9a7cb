import QtQuick
import Halcyne

// The account's time zone as a tappable field; a tap opens ZonePickerSheet and a
// chosen zone is reported with zonePicked (a dismissal changes nothing).
Rectangle {
    id: field

    property string zone
    signal zonePicked(string zone)

    implicitWidth: 360
    implicitHeight: 64
    radius: Theme.inputRadius
    color: Theme.inputFill
    border.width: mouse.containsMouse ? 1.4 : 1
    border.color: mouse.containsMouse ? Theme.accent : Theme.outlineVariant

    ThemeText {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 9
        textStyle: Theme.bodySmall
        color: Theme.mutedText
        text: "Time zone (bedtimes and daily limits follow it)"
        elide: Text.ElideRight
        width: parent.width - 56
    }
    ThemeText {
        objectName: "zoneFieldText"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: expand.left
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        textStyle: Theme.bodyLarge
        text: TimeZones.fieldText(field.zone)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    UiIcon {
        id: expand
        name: "expand_more"
        color: Theme.mutedText
        width: 22
        height: 22
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: field.openPicker()
    }
    Component {
        id: picker
        ZonePickerSheet {}
    }
    function openPicker() {
        const self = field;
        Presenters.showAppDialog(picker, { currentZone: field.zone }).then(function(result) {
            if (self && typeof result === "string" && result.length > 0)
                self.zonePicked(result);
        });
    }
}
