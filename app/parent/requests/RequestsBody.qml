pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The Requests page's body: the header, the waiting cards and the answered ones.
ParentPageScaffold {
    id: scaffold
    objectName: "requestsScaffold"
    property var value
    // Set by the data view: the page's controller.
    property RequestsPageController source: null
    readonly property RequestsPageController ctl: source
    onValueChanged: scaffold.ctl?.present(scaffold.value)
    onCtlChanged: scaffold.ctl?.present(scaffold.value)

    GradientPageHeader {
        objectName: "requestsHeader"
        width: parent.width
        eyebrow: scaffold.ctl?.eyebrow ?? ""
        title: "Requests"
        subtitle: "When a child asks to unlock an app or a website, or for more time, you decide here."
    }
    SquareGap { size: 18 }
    EmptyState {
        objectName: "requestsEmpty"
        visible: scaffold.ctl?.empty ?? false
        height: visible ? implicitHeight : 0
        width: parent.width
        icon: "forum"
        title: "No requests yet"
        subtitle: "Your children can ask from their device, and you will get a notification."
    }
    Column {
        width: parent.width
        spacing: 14
        Repeater {
            objectName: "waitingCards"
            model: scaffold.ctl?.waiting ?? null
            RequestCard { width: parent.width; controller: scaffold.ctl }
        }
    }
    Item {
        objectName: "earlierHeading"
        visible: (scaffold.ctl?.answered.count ?? 0) > 0
        width: parent.width
        height: visible ? 64 : 0
        ThemeText {
            anchors.left: parent.left
            anchors.right: clearButton.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 6
            text: "Earlier"
            textStyle: Theme.titleMedium
            color: Theme.mutedText
        }
        PageActionButton {
            id: clearButton
            objectName: "clearAnswered"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 6
            kind: "text"
            iconName: "cleaning"
            text: "Clear answered"
            onClicked: scaffold.ctl?.clearAnswered()
        }
    }
    Column {
        width: parent.width
        spacing: 14
        topPadding: (scaffold.ctl?.answered.count ?? 0) > 0 ? 8 : 0
        Repeater {
            objectName: "answeredCards"
            model: scaffold.ctl?.answered ?? null
            RequestCard { width: parent.width; controller: scaffold.ctl }
        }
    }
}
