pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// The body of the shell's six pages: a column of the page's children, no wider than
// 1120 px and centred, scrolling vertically with a scrollbar (mouse-wheel steps glide).
// Each child enters in turn (55 ms apart, fading in and rising 18 px); SquareGap
// children are spacers and stay as they are, so with content and spacers alternating
// the k-th content child starts k x 55 ms after the first. Children sit directly in the
// column (`parent.width` is its width; a child without a width is stretched to it), so
// a Repeater's rows are children like any other. The scaffold
// is the page's Flickable: hand it to AsyncDataView as the content's `flickable` for
// pull-to-refresh. Its scroll position survives page switches.
//
//   ParentPageScaffold {
//       id: scaffold
//       readonly property Flickable flickable: scaffold
//       SectionCard { ... }
//       SquareGap { size: 16 }
//       SectionCard { ... }
//   }
Flickable {
    id: scaffold

    default property alias content: column.data
    readonly property bool wideWindow: (Window.width > 0 ? Window.width : width) >= 900
    readonly property real topInset: wideWindow ? 18 : 12
    // Narrower windows leave room for the navigation menu's button.
    readonly property real bottomInset: wideWindow ? 32 : 112

    clip: true
    contentWidth: width
    contentHeight: topInset + column.height + bottomInset
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    // The entrance of the children there are once the page is built (a repeater's
    // rows included, the repeater itself not): child j (counting spacers) enters with
    // the index j div 2. Spacers have nothing to show and are left alone.
    Component.onCompleted: {
        if (Theme.reduceMotion)
            return;
        let j = 0;
        for (let i = 0; i < column.children.length; ++i) {
            const child = column.children[i];
            if (child instanceof Repeater)
                continue;
            if (!(child instanceof SquareGap))
                entrance.createObject(scaffold, { target: child, index: Math.floor(j / 2) });
            ++j;
        }
    }

    Component {
        id: entrance
        QtObject {
            id: motion
            // An Item; held untyped so its transform list can be appended to.
            required property var target
            required property int index
            property real progress: 0
            readonly property Translate shift: Translate { y: 18 * (1 - motion.progress) }
            onProgressChanged: {
                if (motion.target)
                    motion.target.opacity = motion.progress;
            }
            property NumberAnimation run: NumberAnimation {
                target: motion
                property: "progress"
                from: 0
                to: 1
                duration: 520
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Theme.easeOutCurve
            }
            property Timer wait: Timer {
                interval: KitRules.appearDelay(motion.index, 55)
                running: true
                onTriggered: motion.run.start()
            }
            Component.onCompleted: {
                motion.target.opacity = 0;
                motion.target.transform.push(motion.shift);
            }
        }
    }

    WheelGlide { flickable: scaffold }

    ContentWidthBox {
        x: 20
        y: scaffold.topInset
        width: scaffold.width - 40
        height: column.height
        maxWidth: 1120

        // The children, stretched to the column's width by the pages themselves
        // (`width: parent.width`) or, when they give no width, here.
        Column {
            id: column
            objectName: "pageColumn"
            width: parent.width
            onChildrenChanged: {
                for (let i = 0; i < column.children.length; ++i) {
                    const child = column.children[i];
                    if (child.width === 0 && !(child instanceof SquareGap))
                        child.width = Qt.binding(() => column.width);
                }
            }
        }
    }
}
