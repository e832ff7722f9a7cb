pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Halcyne

// Page 5 of the parent shell: the product, its promises, the libraries it ships with
// and the ways to reach the maker.
Item {
    id: page

    // One promise, rising into place after the ones before it.
    component PromiseCell: AppearAnimation {
        id: cell
        readonly property var promise: SupportLinks.promises[cell.index]
        objectName: "promise_" + cell.index
        implicitHeight: pressable.implicitHeight
        PressableCard {
            id: pressable
            width: cell.width
            height: cell.height
            implicitHeight: card.implicitHeight
            borderRadius: 22
            PageCard {
                id: card
                anchors.fill: parent
                radius: 22
                padding: 18
                Row {
                    width: parent.width
                    spacing: 14
                    IconBadge {
                        size: 42
                        icon: cell.promise.icon
                    }
                    Column {
                        width: parent.width - 56
                        spacing: 3
                        ThemeText {
                            width: parent.width
                            text: cell.promise.title
                            textStyle: Theme.titleMedium
                            wrapMode: Text.Wrap
                        }
                        ThemeText {
                            width: parent.width
                            text: cell.promise.text
                            font: KitRules.font(13.5, 400)
                            color: Theme.mutedText
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }

    component HeroChip: Rectangle {
        id: chip
        property string label
        width: chipText.implicitWidth + 24
        height: chipText.implicitHeight + 12
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.16)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.24)
        Text {
            id: chipText
            anchors.centerIn: parent
            text: chip.label
            font: KitRules.font(13, 600)
            color: "white"
            textFormat: Text.PlainText
        }
    }

    ParentPageScaffold {
        id: scaffold
        objectName: "aboutScaffold"
        anchors.fill: parent
        readonly property real windowWidth: scaffold.Window.window ? scaffold.Window.window.width : scaffold.width

        GradientPageHeader {
            width: parent.width
            eyebrow: "About"
            title: "Olvane Halcyne"
        }
        SquareGap { size: 14 }
        PageFrame {
            id: hero
            objectName: "aboutHero"
            width: parent.width
            cornerRadius: 28
            padding: scaffold.windowWidth >= 700 ? 36 : 24
            Row {
                width: parent.width
                spacing: 24
                FloatingGlyph {
                    id: glyph
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    width: parent.width - glyph.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: parent.width
                        text: "Protecting their digital world."
                        font: KitRules.font(28, 700, -0.8, true)
                        color: "white"
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 28 * 1.15
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    SquareGap { size: 10 }
                    Text {
                        width: parent.width
                        text: "Parental controls that are fair, visible and kind: a safe web, healthy screen time and a way for children to ask."
                        font: KitRules.font(15.5, 400)
                        color: Qt.rgba(1, 1, 1, 0.88)
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 15.5 * 1.45
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    SquareGap { size: 16 }
                    Flow {
                        width: parent.width
                        spacing: 8
                        HeroChip { objectName: "versionChip"; label: SupportLinks.versionChip }
                        HeroChip { label: SupportLinks.platformsChip }
                    }
                }
            }
        }
        SquareGap { size: 26 }
        ThemeText {
            text: "Our promises"
            textStyle: Theme.titleLarge
        }
        SquareGap { size: 12 }
        ResponsiveGrid {
            objectName: "promiseGrid"
            width: parent.width
            columns: scaffold.windowWidth >= 1000 ? 3 : scaffold.windowWidth >= 640 ? 2 : 1
            horizontalGap: 12
            verticalGap: 12
            PromiseCell { index: 0 }
            PromiseCell { index: 1 }
            PromiseCell { index: 2 }
            PromiseCell { index: 3 }
            PromiseCell { index: 4 }
            PromiseCell { index: 5 }
        }
        SquareGap { size: 26 }
        ThemeText {
            text: "Open-source software"
            textStyle: Theme.titleLarge
        }
        SquareGap { size: 12 }
        PageCard {
            objectName: "licences"
            width: parent.width
            padding: 20
            Column {
                width: parent.width
                spacing: 10
                ThemeText {
                    width: parent.width
                    text: "Olvane Halcyne is built with these libraries, each under its own licence."
                    textStyle: Theme.bodyMedium
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: SupportLinks.licences
                    Item {
                        id: licence
                        required property var modelData
                        width: parent.width
                        height: Math.max(libName.implicitHeight, libLicence.implicitHeight)
                        ThemeText {
                            id: libName
                            anchors.left: parent.left
                            anchors.right: libLicence.left
                            anchors.rightMargin: 12
                            text: licence.modelData.name
                            font: KitRules.font(14.5, 600)
                            color: Theme.foreground
                            wrapMode: Text.Wrap
                        }
                        ThemeText {
                            id: libLicence
                            anchors.right: parent.right
                            text: licence.modelData.licence
                            textStyle: Theme.bodyMedium
                            color: Theme.mutedText
                        }
                    }
                }
            }
        }
        SquareGap { size: 26 }
        PageCard {
            objectName: "makerCard"
            width: parent.width
            padding: 22
            Column {
                width: parent.width
                spacing: 0
                MakerLockup {
                    anchors.horizontalCenter: parent.horizontalCenter
                    logoHeight: 26
                }
                SquareGap { size: 14 }
                Flow {
                    id: links
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, siteButton.implicitWidth + mailButton.implicitWidth + 10)
                    spacing: 10
                    PageActionButton {
                        id: siteButton
                        objectName: "aboutSiteButton"
                        kind: "outlined"
                        iconName: "language"
                        text: SupportLinks.siteHost
                        onClicked: SupportLinks.open(SupportLinks.productSite)
                    }
                    PageActionButton {
                        id: mailButton
                        objectName: "aboutMailButton"
                        kind: "outlined"
                        iconName: "mail"
                        text: SupportLinks.supportEmail
                        onClicked: SupportLinks.open(SupportLinks.plainMailLink)
                    }
                }
                SquareGap { size: 12 }
                ThemeText {
                    objectName: "closingLine"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: SupportLinks.closingLine
                    font: KitRules.font(13, 400)
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }
        SquareGap { size: 12 }
    }
}
