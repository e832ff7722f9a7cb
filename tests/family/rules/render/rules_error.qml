import QtQuick
import Halcyne

// A child whose rules could not be loaded: the error panel with "Try again".
AppFrame {
    Component.onCompleted: navigator.replaceAllPages(Qt.resolvedUrl("qrc:/Halcyne/ChildPage.qml"),
                                                     { childId: "child_gone", childName: "Leo", tabIndex: 1 })
}
