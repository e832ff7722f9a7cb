import QtQuick
import Halcyne

// The child's report for the last seven days (the Activity tab of the child's page):
// screen time per day, the most used apps, blocked websites by category and recent
// events, loaded through the page's AsyncDataView.
Item {
    id: view

    property string childId
    property string childName

    AsyncDataView {
        id: data
        anchors.fill: parent
        source: ChildReportSource {
            childId: view.childId
        }
        content: Component {
            ChildReportBody {}
        }
    }
}
