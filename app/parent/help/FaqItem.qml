import QtQuick
import Halcyne

// One question with its answer shown when `expanded`; a tap asks for the other state
// (the page's controller keeps each question's state).
Item {
    id: item

    property string question
    property string answer
    property bool expanded: false
    signal toggled

    objectName: "faq_" + question
    clip: true
    implicitHeight: head.height + (expanded ? answerText.implicitHeight + 10 : 0) + 32
    height: implicitHeight
    Behavior on height {
        enabled: !Theme.reduceMotion
        NumberAnimation { duration: 280; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
    }

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? Theme.alpha(Theme.accent, 0.08) : hover.hovered ? Theme.alpha(Theme.foreground, 0.03) : "transparent"
    }
    Item {
        id: head
        x: 20
        y: 16
        width: parent.width - 36
        height: Math.max(questionText.implicitHeight, 24)
        ThemeText {
            id: questionText
            objectName: "faqQuestion"
            anchors.left: parent.left
            anchors.right: chevron.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: item.question
            font: KitRules.font(15.5, 600)
            color: Theme.foreground
            wrapMode: Text.Wrap
        }
        KitIcon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: "expand_more"
            color: item.expanded ? Theme.accent : Theme.mutedText
            rotation: item.expanded ? 180 : 0
            Behavior on rotation {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: 260; easing.type: Easing.BezierSpline; easing.bezierCurve: Theme.easeOutCurve }
            }
        }
    }
    ThemeText {
        id: answerText
        objectName: "faqAnswer"
        visible: item.expanded || item.height > head.height + 32
        x: 20
        y: head.y + head.height + 10
        width: parent.width - 20 - 24
        text: item.answer
        font: KitRules.font(14.5, 400)
        color: Theme.mutedText
        lineHeightMode: Text.FixedHeight
        lineHeight: 14.5 * 1.55
        wrapMode: Text.Wrap
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler {
        id: tap
        onTapped: item.toggled()
    }
}
