pragma ComponentBehavior: Bound

import QtQuick
import Halcyne

// The narrow form's navigation: a round button at the bottom centre that fans the six
// sections out on an arc over a blurred, tinted scrim. Choosing a section selects it
// and closes the menu; a tap on the scrim or the back action (Escape) closes it too.
// The geometry and each item's motion come from the controller; `t` runs from 0
// (closed) to 1 (open), 320 ms opening and 560 ms closing.
FocusScope {
    id: menu

    property int selectedPage: 0
    property var sections: []
    // What lies behind the menu, blurred while it is open.
    property Item backdrop: null
    signal selected(int page)

    readonly property alias controller: ctl
    property real t: 0
    readonly property real d: ctl.easeOut(t)
    readonly property bool closing: !ctl.open && t > 0
    readonly property string selectedLabel: sections.length > selectedPage ? sections[selectedPage].label : ""
    readonly property string selectedIcon: sections.length > selectedPage ? sections[selectedPage].icon : ""

    NavigationMenuController {
        id: ctl
        windowWidth: menu.width
        windowHeight: menu.height
        onChosen: (index) => menu.selected(index)
        onOpenChanged: {
            openAnimation.stop();
            closeAnimation.stop();
            if (Theme.reduceMotion) {
                menu.t = open ? 1 : 0;
            } else if (open) {
                openAnimation.duration = Math.max(1, 320 * (1 - menu.t));
                openAnimation.start();
            } else {
                closeAnimation.duration = Math.max(1, 560 * menu.t);
                closeAnimation.start();
            }
            if (open)
                menu.forceActiveFocus();
        }
    }
    NumberAnimation { id: openAnimation; target: menu; property: "t"; to: 1 }
    NumberAnimation { id: closeAnimation; target: menu; property: "t"; to: 0 }

    // The back action closes an open menu instead of leaving the screen.
    Keys.onEscapePressed: (event) => {
        event.accepted = ctl.open;
        if (ctl.open)
            ctl.closeNavigationMenu();
    }
    Keys.onBackPressed: (event) => {
        event.accepted = ctl.open;
        if (ctl.open)
            ctl.closeNavigationMenu();
    }

    // 1. The scrim.
    Item {
        id: scrim
        objectName: "menuScrim"
        anchors.fill: parent
        visible: menu.t > 0
        // The blur: what lies behind, drawn from a copy at an eighth of its size and
        // smoothly scaled up, faded in with the menu.
        ShaderEffectSource {
            width: parent.width / 8
            height: parent.height / 8
            transformOrigin: Item.TopLeft
            scale: 8
            visible: menu.backdrop !== null
            sourceItem: menu.backdrop
            live: true
            hideSource: false
            smooth: true
            opacity: menu.d
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.dark ? "black" : "#1B1530"
            opacity: 0.42 * menu.d
        }
        MouseArea {
            anchors.fill: parent
            onClicked: ctl.closeNavigationMenu()
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    // 2. The caption.
    Column {
        visible: menu.t > 0 && ctl.captionFits
        anchors.horizontalCenter: parent.horizontalCenter
        y: ctl.centerY - 76
        opacity: menu.d
        spacing: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "YOU ARE IN"
            font: KitRules.font(9.5, 700, 1.8)
            color: Theme.alpha("white", 0.7)
            textFormat: Text.PlainText
        }
        Text {
            objectName: "menuCaptionLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: menu.selectedLabel
            font: KitRules.font(15, 700, 0, true)
            color: "white"
            textFormat: Text.PlainText
        }
    }

    // 3. The items.
    Repeater {
        model: menu.sections
        delegate: Item {
            id: entry
            required property var modelData
            required property int index
            readonly property bool current: index === menu.selectedPage
            readonly property point topLeft: ctl.itemTopLeft(index, menu.t, menu.closing)
            objectName: "menuItem" + index
            visible: menu.t > 0
            x: topLeft.x
            y: topLeft.y
            width: ctl.labelWidth
            height: ctl.itemSize + 4 + pill.height
            opacity: ctl.itemOpacity(index, menu.t)
            transform: Scale {
                readonly property real s: ctl.itemScale(entry.index, menu.t, menu.closing)
                origin.x: entry.width / 2
                origin.y: entry.height / 2 - 0.45 * entry.height / 2
                xScale: s
                yScale: s
            }
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            Accessible.checkable: true
            Accessible.checked: current

            KitShadow {
                x: (entry.width - ctl.itemSize) / 2 - padding
                y: -padding
                width: ctl.itemSize + 2 * padding
                height: ctl.itemSize + 2 * padding
                radius: ctl.itemSize / 2
                blur: 14
                dy: 6
                color: Qt.rgba(0, 0, 0, 0.2)
            }
            BrandGradientBox {
                visible: entry.current
                x: (entry.width - ctl.itemSize) / 2
                width: ctl.itemSize
                height: ctl.itemSize
                radius: ctl.itemSize / 2
            }
            Rectangle {
                x: (entry.width - ctl.itemSize) / 2
                width: ctl.itemSize
                height: ctl.itemSize
                radius: ctl.itemSize / 2
                color: entry.current ? "transparent" : Theme.surface
                border.width: entry.current ? 2 : 1
                border.color: entry.current ? "white" : Theme.alpha("white", Theme.dark ? 0.12 : 0.9)
                ParentIcon {
                    anchors.centerIn: parent
                    width: 0.46 * ctl.itemSize
                    height: width
                    name: entry.current ? entry.modelData.icon + "_filled" : entry.modelData.icon
                    color: entry.current ? "white" : (Theme.dark ? "#B7A6FF" : "#5B34E0")
                }
            }
            Rectangle {
                id: pill
                anchors.horizontalCenter: parent.horizontalCenter
                y: ctl.itemSize + 4
                width: Math.min(entry.width, pillText.implicitWidth + 14)
                height: pillText.implicitHeight + 4
                radius: 99
                color: entry.current ? "white" : Qt.rgba(0, 0, 0, 0.38)
                border.width: entry.current ? 0 : 1
                border.color: Theme.alpha("white", 0.16)
                Text {
                    id: pillText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, entry.width - 14)
                    text: entry.modelData.label
                    font: KitRules.font(12, entry.current ? 700 : 600, 0.1)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    color: entry.current ? "#5B34E0" : "white"
                    wrapMode: Text.NoWrap
                    textFormat: Text.PlainText
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: ctl.open
                cursorShape: Qt.PointingHandCursor
                onClicked: ctl.choose(entry.index)
            }
        }
    }

    // 4. The menu button.
    Item {
        id: button
        objectName: "menuButton"
        width: 64
        height: 64
        x: ctl.centerX - 32
        y: ctl.centerY - 32
        rotation: 135 * ctl.overshoot(menu.t)
        Accessible.role: Accessible.Button
        Accessible.name: ctl.open ? "Close menu" : "Menu, " + menu.selectedLabel

        KitShadow {
            anchors.fill: parent
            anchors.margins: -padding
            radius: 32
            blur: 18 + 12 * menu.t
            dy: 8
            color: Theme.alpha("#B03FD9", 0.45 + 0.2 * menu.t)
        }
        KitShadow {
            anchors.fill: parent
            anchors.margins: -padding
            radius: 32
            blur: 4
            dy: 1
            color: Theme.alpha("#5B34E0", 0.3)
        }
        BrandGradientBox {
            anchors.fill: parent
            radius: 32
        }
        Rectangle {
            anchors.fill: parent
            radius: 32
            color: "transparent"
            border.width: 1.5
            border.color: Theme.alpha("white", 0.55)
        }
        ParentIcon {
            anchors.centerIn: parent
            width: 26
            height: 26
            name: menu.selectedIcon + "_filled"
            color: "white"
            opacity: 1 - menu.d
        }
        ParentIcon {
            anchors.centerIn: parent
            width: 30
            height: 30
            name: "add"
            color: "white"
            opacity: menu.d
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: ctl.setMenuOpen()
        }
    }
}
