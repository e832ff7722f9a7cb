import QtQuick
import Halcyne

// The two-line brand name: the maker line above the product line.
Column {
    id: mark
    property real wordScale: 1 // the wordmark's scale (Item.scale stays a transform)
    property bool overDark: false // drawn over a dark surface
    spacing: 4 * wordScale

    Text {
        objectName: "makerLine"
        text: "OLVANE"
        font: KitRules.font(10.5 * mark.wordScale, 500, 0.42 * 10.5 * mark.wordScale, true)
        color: Theme.alpha(mark.overDark ? "white" : Theme.foreground, 0.72)
        lineHeightMode: Text.FixedHeight
        lineHeight: 10.5 * mark.wordScale
        textFormat: Text.PlainText
    }
    Text {
        objectName: "productLinePlain"
        visible: mark.overDark
        text: "HALCYNE"
        font: KitRules.font(16.5 * mark.wordScale, 600, 0.16 * 16.5 * mark.wordScale, true)
        color: "white"
        lineHeightMode: Text.FixedHeight
        lineHeight: 16.5 * mark.wordScale
        textFormat: Text.PlainText
    }
    GradientText {
        objectName: "productLineGradient"
        visible: !mark.overDark
        width: implicitWidth
        height: implicitHeight
        text: "HALCYNE"
        font: KitRules.font(16.5 * mark.wordScale, 600, 0.16 * 16.5 * mark.wordScale, true)
        colors: ["#5B34E0", "#B03FD9", "#F0605A"]
    }
}
