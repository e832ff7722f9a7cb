import QtQuick
import Halcyne

AsyncDataView {
    content: Component {
        Flickable {
            objectName: "probeFlickable"
            property var value
            readonly property Flickable flickable: this
            contentHeight: 2000
            Text { text: String(parent.value); textFormat: Text.PlainText }
        }
    }
}
