import QtQuick
import Halcyne

// The head of every parent page: an eyebrow pill, the title, an optional subtitle and
// actions at the right.
Item {
    id: header
    property string eyebrow
    property string title
    property string subtitle
    default property alias actions: actionRow.data

    implicitHeight: block.implicitHeight + 20
    implicitWidth: 400

    Column {
        id: block
        anchors.left: parent.left
        anchors.right: actionRow.left
        anchors.rightMargin: actionRow.width > 0 ? 16 : 0
        spacing: 0

        Rectangle {
            width: Math.min(eyebrowRow.implicitWidth + 24, block.width)
            height: 28
            radius: 99
            color: Theme.alpha(Theme.accent, Theme.dark ? 0.14 : 0.08)
            border.width: 1
            border.color: Theme.alpha(Theme.accent, 0.18)
            Row {
                id: eyebrowRow
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                spacing: 8
                BrandGradientBox {
                    width: 8
                    height: 8
                    radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, block.width - 40)
                    text: header.eyebrow
                    font: KitRules.capitals(KitRules.font(11.5, 700, 1.2))
                    color: Theme.accent
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }
            }
        }
        SquareGap { size: 10 }
        Text {
            width: block.width
            text: header.title
            font: KitRules.font(34, Theme.headlineMedium.font.weight, -1.1, true)
            color: Theme.foreground
            lineHeightMode: Text.FixedHeight
            lineHeight: 34 * 1.08
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        SquareGap { size: 8; visible: header.subtitle !== "" }
        Text {
            visible: header.subtitle !== ""
            width: block.width
            text: header.subtitle
            font: KitRules.font(15.5, 400)
            color: Theme.mutedText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.bottom: block.bottom
        spacing: 10
    }
}
