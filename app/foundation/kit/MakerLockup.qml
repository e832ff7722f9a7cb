import QtQuick
import Halcyne

// The maker's logo, optionally under "A PRODUCT OF".
Column {
    id: lockup
    property real logoHeight: 28
    property bool overDark: false // drawn over a dark surface
    property bool showCaption: false
    readonly property bool darkVariant: overDark || Theme.dark
    spacing: 6

    Text {
        visible: lockup.showCaption
        anchors.horizontalCenter: parent.horizontalCenter
        text: "A PRODUCT OF"
        font: KitRules.font(10, 600, 1.6)
        color: lockup.darkVariant ? Theme.alpha("white", 0.54) : "#686181"
        textFormat: Text.PlainText
    }
    Image {
        objectName: "makerLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        height: lockup.logoHeight
        fillMode: Image.PreserveAspectFit
        sourceSize.height: Math.ceil(lockup.logoHeight * 2)
        source: KitRules.brandImage(lockup.darkVariant ? "olvane-labs-dark" : "olvane-labs")
        smooth: true
    }
}
