import QtQuick
import Halcyne

AsyncDataView {
    content: Component {
        Text {
            objectName: "probeText"
            property var value
            property var reload
            function askReload() { reload(); }
            text: String(value)
            textFormat: Text.PlainText
        }
    }
}
