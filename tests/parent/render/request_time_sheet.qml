import QtQuick
import Halcyne

// "Other time" for a time request of 90 minutes, over the Requests page.
AppFrame {
    Component {
        id: page
        RequestsPage {}
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {});
        Presenters.showAppSheet("qrc:/Halcyne/RequestTimeSheet.qml", { kind: "app", startValue: 90 });
    }
}
