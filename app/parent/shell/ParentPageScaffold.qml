import QtQuick
import Halcyne

// Not built yet: a plain scrolling column.
Flickable {
    id: scaffold

    default property alias content: column.data

    clip: true
    contentHeight: column.implicitHeight + 32
    Column {
        id: column
        x: 20
        y: 18
        width: scaffold.width - 40
        spacing: 0
    }
}
