import QtQuick
import Halcyne

// Hover states for screenshots: a stat tile on the brand panel and a pressable choice card.
BrandBackdrop {
    Row {
        x: 40
        y: 40
        spacing: 40
        PageFrame {
            width: 300
            height: 220
            padding: 24
            StatTile {
                objectName: "hoverTile"
                width: 180
                value: 12
                label: "Sites blocked today"
                icon: "block"
                tint: "#E5484D"
                showDot: true
                action: function() {}
            }
        }
        ChildChoiceTile {
            objectName: "hoverCard"
            y: 40
            child: ({ name: "Emma", age_band: "8-12" })
            action: function() {}
        }
    }
}
