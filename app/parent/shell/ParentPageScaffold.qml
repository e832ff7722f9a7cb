pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The body of the shell's six pages: a column of the page's children, no wider than
// 1120 px and centred, scrolling vertically with a scrollbar. Each child enters in
// turn (55 ms apart, rising 18 px); SquareGap children are spacers and stay as they
// are, so with content and spacers alternating the k-th content child starts k x 55 ms
// after the first. Children are stretched to the column's width and keep their own
// height. The scroll position belongs to the page and survives page switches.
//
//   ParentPageScaffold {
//       SectionCard { ... }
//       SquareGap { size: 16 }
//       SectionCard { ... }
//   }
Item {
    id: scaffold

    default property list<Item> content
    // The page's scroll view (AsyncDataView pulls it down to refresh).
    readonly property alias flickable: flick
    readonly property bool wideWindow: (Window.width > 0 ? Window.width : width) >= 900
    readonly property real topInset: wideWindow ? 18 : 12
    // Narrower windows leave room for the navigation menu's button.
    readonly property real bottomInset: wideWindow ? 32 : 112

    function positionOf(item: Item): int {
        for (let j = 0; j < scaffold.content.length; ++j) {
            if (scaffold.content[j] === item)
                return j;
        }
        return 0;
    }

    SmoothWheelScroll {
        anchors.fill: parent
        flickable: flick

        Flickable {
            id: flick
            objectName: "pageScroll"
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: scaffold.topInset + column.height + scaffold.bottomInset
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ContentWidthBox {
                x: 20
                y: scaffold.topInset
                width: flick.width - 40
                height: column.height
                maxWidth: 1120

                Column {
                    id: column
                    objectName: "pageColumn"
                    width: parent.width

                    // Each child in an entrance wrapper with the index j div 2. A spacer's
                    // wrapper has nothing to show, so spacers stay as they are.
                    Repeater {
                        model: scaffold.content
                        delegate: AppearAnimation {
                            id: wrap
                            required property Item modelData
                            readonly property Item child: modelData
                            // The count of the children before this one (spacers
                            // included), halved.
                            index: Math.floor(scaffold.positionOf(modelData) / 2)
                            width: column.width
                            height: slot.height
                            step: 55
                            offset: Qt.point(0, 18)
                            Item {
                                id: slot
                                width: wrap.width
                                height: wrap.child ? wrap.child.height : 0
                            }
                            Component.onCompleted: {
                                wrap.child.parent = slot;
                                wrap.child.width = Qt.binding(() => slot.width);
                            }
                        }
                    }
                }
            }
        }
    }
}
