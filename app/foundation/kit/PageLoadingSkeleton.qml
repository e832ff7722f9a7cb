pragma ComponentBehavior: Bound
import QtQuick
import Halcyne

// The placeholder page shown while a page's first load runs.
Flickable {
    id: skeleton
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    readonly property int cardCount: KitRules.skeletonCardCount(width - 48)

    Column {
        id: column
        x: 24
        y: 24
        width: skeleton.width - 48
        spacing: 0
        ShimmerSkeleton { height: 12; width: 160; cornerRadius: 12 }
        SquareGap { size: 12 }
        ShimmerSkeleton { height: 30; width: 280; cornerRadius: 12 }
        SquareGap { size: 24 }
        ShimmerSkeleton { height: 170; cornerRadius: 28 }
        SquareGap { size: 18 }
        Row {
            objectName: "skeletonCards"
            width: parent.width
            spacing: 14
            Repeater {
                model: skeleton.cardCount
                ShimmerSkeleton {
                    height: 150
                    width: (column.width - (skeleton.cardCount - 1) * 14) / skeleton.cardCount
                    cornerRadius: 22
                }
            }
        }
    }
}
