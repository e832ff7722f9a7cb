import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// One day of the screen-time chart: the short minutes above, the bar growing to its
// fraction of the week's scale, the weekday below with the day's full text as tooltip.
Item {
    id: day

    required property string label
    required property real fraction
    required property string weekday
    required property string tooltip
    property real grown: Theme.reduceMotion ? fraction : 0
    readonly property real barSpace: Math.max(0, height - 16 - 18 - 8)

    Component.onCompleted: {
        if (!Theme.reduceMotion)
            grow.start();
    }
    onFractionChanged: {
        if (Theme.reduceMotion)
            day.grown = day.fraction;
        else
            grow.restart();
    }
    NumberAnimation {
        id: grow
        target: day
        property: "grown"
        from: 0
        to: day.fraction
        duration: 600
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1]
    }

    Text {
        id: minutesLabel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 4
        width: parent.width
        height: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
        text: day.label
        font: KitRules.font(12, 600)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
        color: Theme.mutedText
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
    Rectangle {
        id: bar
        objectName: "dayBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: weekdayLabel.top
        anchors.bottomMargin: 4
        width: Math.min(parent.width - 8, 44)
        height: Math.max(0, day.barSpace - 4) * day.grown + 4
        radius: Math.min(10, width / 2)
        gradient: Gradient {
            GradientStop { position: 0; color: "#FF7A6B" }
            GradientStop { position: 0.5; color: "#B03FD9" }
            GradientStop { position: 1; color: "#5B34E0" }
        }
    }
    Text {
        id: weekdayLabel
        anchors.bottom: parent.bottom
        width: parent.width
        height: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: day.weekday
        font: KitRules.font(13, 600)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
        color: Theme.foreground
        maximumLineCount: 1
        textFormat: Text.PlainText
        HoverHandler { id: hover }
        ToolTip {
            visible: hover.hovered
            delay: 400
            contentItem: Text {
                text: day.tooltip
                color: Theme.toastText
                font: KitRules.font(12, 500)
                textFormat: Text.PlainText
            }
            background: Rectangle {
                radius: 8
                color: Theme.toastBackground
            }
        }
    }
}
