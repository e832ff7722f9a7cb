import QtQuick
import Halcyne

// A page's data view, put into a page of the shell by the test.
AsyncDataView {
    anchors.fill: parent
    content: Component { Item {} }
}
