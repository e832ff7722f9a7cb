import QtQuick
import Halcyne

// A page's data: the loading skeleton before the first result, the error panel with
// "Try again" after a failure, or the content built from the loaded value. The content
// component's item receives `value` and, when it declares them, `reload` (a function)
// and `source` (the page's data source, its controller); when it exposes a `flickable`, pulling it down past its top refreshes the data.
Item {
    id: view

    property alias source: ctl.source
    property Component content
    property Component skeleton: Component { PageLoadingSkeleton {} }
    readonly property alias controller: ctl

    clip: true

    function reload() { ctl.reloadData(); }

    AsyncDataController {
        id: ctl
        shown: view.visible
    }

    Loader {
        objectName: "dataSkeleton"
        anchors.fill: parent
        active: ctl.showSkeleton
        sourceComponent: view.skeleton
    }

    DataErrorPanel {
        objectName: "dataErrorPanel"
        visible: ctl.hasError
        anchors.centerIn: parent
        message: ctl.errorText
        onRetry: ctl.reloadData()
    }

    Loader {
        id: contentLoader
        objectName: "dataContent"
        anchors.fill: parent
        active: ctl.hasValue
        sourceComponent: view.content
        onLoaded: {
            if ("value" in item)
                item.value = Qt.binding(() => ctl.value);
            if ("reload" in item)
                item.reload = view.reload;
            if ("source" in item)
                item.source = ctl.source;
            pull.flickable = ("flickable" in item) ? item.flickable : null;
        }
    }

    // Pull-to-refresh over the content's own scroll view.
    Item {
        id: pull
        property Flickable flickable: null
        property bool refreshing: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 36
        height: 36
        visible: refreshing || (flickable !== null && flickable.verticalOvershoot < -8)
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.surface
            border.width: 1
            border.color: Theme.outlineVariant
        }
        ProgressSpinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            strokeWidth: 2.5
        }
        Connections {
            target: pull.flickable
            function onDragEnded() {
                if (pull.refreshing || pull.flickable.verticalOvershoot > -64)
                    return;
                pull.refreshing = true;
                ctl.refresh().then(function() { pull.refreshing = false; });
            }
        }
    }
}
