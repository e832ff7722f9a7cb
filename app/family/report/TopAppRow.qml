import QtQuick
import Halcyne

// One of the most used apps: its platform's icon, the name (plain text, two lines at
// most), the time used and a bar of its share of the most used app.
Item {
    id: row

    required property string name
    required property string minutesText
    required property real share
    required property string icon
    property real grown: Theme.reduceMotion ? share : 0

    implicitHeight: Math.max(38, texts.implicitHeight)

    Component.onCompleted: {
        if (!Theme.reduceMotion)
            grow.start();
    }
    onShareChanged: {
        if (Theme.reduceMotion)
            row.grown = row.share;
        else
            grow.restart();
    }
    NumberAnimation {
        id: grow
        target: row
        property: "grown"
        from: 0
        to: row.share
        duration: 700
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1]
    }

    IconBadge {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        icon: row.icon
        size: 38
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Item {
            width: parent.width
            height: Math.max(nameText.implicitHeight, minutesLabel.implicitHeight)
            Text {
                id: nameText
                objectName: "appName"
                anchors.left: parent.left
                anchors.right: minutesLabel.left
                anchors.rightMargin: 10
                text: row.name
                font: KitRules.font(14.5, 600)
                color: Theme.foreground
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                id: minutesLabel
                anchors.right: parent.right
                text: row.minutesText
                font: KitRules.font(13, 600)
                color: Theme.mutedText
                textFormat: Text.PlainText
            }
        }
        Rectangle {
            width: parent.width
            height: 6
            radius: 3
            color: Theme.cardSurface
            Rectangle {
                objectName: "shareBar"
                width: parent.width * Math.max(0, Math.min(1, row.grown))
                height: parent.height
                radius: 3
                color: Theme.accent
            }
        }
    }
}
