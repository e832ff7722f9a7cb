import QtQuick
import Halcyne

// A bold heading of the child home.
Item {
    id: heading
    property string text
    implicitHeight: label.implicitHeight + 10
    ThemeText {
        id: label
        x: 4
        width: heading.width - 4
        textStyle: Theme.titleMedium
        font: KitRules.font(Theme.titleMedium.pixelSize, 700)
        text: heading.text
        wrapMode: Text.Wrap
    }
}
