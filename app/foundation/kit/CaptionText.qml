import QtQuick
import Halcyne

// A section caption above fields and lists.
Text {
    font: KitRules.capitals(KitRules.font(11.5, 700, 1.2))
    color: Theme.mutedText
    bottomPadding: 10
    textFormat: Text.PlainText
}
