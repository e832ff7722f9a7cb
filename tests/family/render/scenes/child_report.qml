import QtQuick
import Halcyne

// Mia's report for the last seven days.
AppFrame {
    Component {
        id: report
        ChildReportView {
            childId: demo.miaId
            childName: "Mia"
        }
    }
    Component.onCompleted: navigator.replaceAllPages(report, {})
}
