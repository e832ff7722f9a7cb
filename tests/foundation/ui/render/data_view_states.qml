import QtQuick
import Halcyne
import HalcyneScenes

// The data view's three states side by side: skeleton, error, content.
Rectangle {
    // The first view's load never ends: the picture shows its skeleton.
    readonly property bool keepsLoading: true
    color: Theme.canvas
    Grid {
        id: grid
        anchors.fill: parent
        columns: width < 900 ? 1 : 3
        Repeater {
            model: ["pending", "error", "value"]
            delegate: AsyncDataView {
                required property string modelData
                width: grid.width / grid.columns
                height: grid.height / (3 / grid.columns)
                source: SceneDataSource {
                    mode: modelData
                    text: modelData === "error" ? "You're offline. Check your connection." : "Loaded content"
                }
                content: Component {
                    Item {
                        property var value
                        ThemeText { anchors.centerIn: parent; textStyle: Theme.titleLarge; text: String(parent.value) }
                    }
                }
            }
        }
    }
}
