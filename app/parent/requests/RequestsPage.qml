import QtQuick
import Halcyne

// Page 1 of the parent shell: the children's requests, waiting ones first, and the
// parent's answers. Everything it shows and does comes from RequestsPageController.
Item {
    id: page

    readonly property RequestsPageController controller: ctl

    RequestsPageController {
        id: ctl
        view: dataView.controller
    }

    AsyncDataView {
        id: dataView
        anchors.fill: parent
        source: ctl
        content: Component {
            ParentPageScaffold {
                id: scaffold
                objectName: "requestsScaffold"
                property var value
                readonly property Flickable flickable: scaffold
                onValueChanged: ctl.present(scaffold.value)

                GradientPageHeader {
                    objectName: "requestsHeader"
                    width: parent.width
                    eyebrow: ctl.eyebrow
                    title: "Requests"
                    subtitle: "When a child asks to unlock an app or a website, or for more time, you decide here."
                }
                SquareGap { size: 18 }
                EmptyState {
                    objectName: "requestsEmpty"
                    visible: ctl.empty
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
                        model: ctl.waiting
                        RequestCard { width: parent.width; controller: ctl }
                    }
                }
                Item {
                    objectName: "earlierHeading"
                    visible: ctl.answered.count > 0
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
                        onClicked: ctl.clearAnswered()
                    }
                }
                Column {
                    width: parent.width
                    spacing: 14
                    topPadding: ctl.answered.count > 0 ? 8 : 0
                    Repeater {
                        objectName: "answeredCards"
                        model: ctl.answered
                        RequestCard { width: parent.width; controller: ctl }
                    }
                }
            }
        }
    }
}
