import QtQuick
import Halcyne

// The wide form's top bar over the page: the breadcrumb of the section shown, the
// maker's logo, the "Alerts" button and the window buttons. The whole bar is the
// window's own title area (the shell registers it): dragging its free space moves the
// window, a double-click maximises or restores it.
Item {
    id: bar

    property string label
    required property WindowControls windowControls

    height: 58

    WindowDragArea {
        anchors.fill: parent
        controls: bar.windowControls
    }

    Item {
        id: crumbBox
        x: 28
        y: 10
        width: Math.max(0, trailing.x - x - 12)
        height: parent.height - 10
        clip: true

        Row {
            id: crumb
            objectName: "breadcrumb"
            property real shift: 0
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: shift * height
            spacing: 4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Halcyne"
                font: KitRules.font(15, 500)
                color: Theme.mutedText
                textFormat: Text.PlainText
            }
            ParentIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: "chevron_right"
                color: Theme.mutedText
            }
            Text {
                objectName: "breadcrumbLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: bar.label
                font: KitRules.font(15, 600)
                color: Theme.foreground
                textFormat: Text.PlainText
            }
        }
        // A new section's breadcrumb fades in while rising from 40 % of its height below.
        ParallelAnimation {
            id: crumbIn
            NumberAnimation { target: crumb; property: "opacity"; from: 0; to: 1; duration: 260 }
            NumberAnimation { target: crumb; property: "shift"; from: 0.4; to: 0; duration: 260; easing.type: Easing.OutCubic }
        }
    }
    onLabelChanged: {
        if (!Theme.reduceMotion)
            crumbIn.restart();
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 10
        height: parent.height - 10

        ShellMakerLogo {
            anchors.verticalCenter: parent.verticalCenter
        }
        Item { width: 14; height: 1 }
        Rectangle { width: 1; height: 26; color: Theme.raisedSurface; anchors.verticalCenter: parent.verticalCenter }
        Item { width: 14; height: 1 }
        ShellIconButton {
            objectName: "alertsButton"
            anchors.verticalCenter: parent.verticalCenter
            icon: "bell"
            tooltip: "Alerts"
            onClicked: ParentNavigation.openAlertsPage()
        }
        Item { width: 10; height: 1 }
        Rectangle { width: 1; height: 26; color: Theme.raisedSurface; anchors.verticalCenter: parent.verticalCenter }
        Item { width: 10; height: 1 }
        WindowButtons {
            anchors.verticalCenter: parent.verticalCenter
            compact: false
            controls: bar.windowControls
        }
    }
}
