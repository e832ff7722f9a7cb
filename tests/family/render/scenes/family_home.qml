import QtQuick
import Halcyne

// The Family page of the demo family.
AppFrame {
    Component {
        id: home
        FamilyHomePage {}
    }
    Component.onCompleted: navigator.replaceAllPages(home, {})
}
