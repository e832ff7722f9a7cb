import QtQuick
import Halcyne

// The "Add a child" dialog over the Family page, a name typed and a level chosen.
AppFrame {
    id: frame
    Component {
        id: home
        FamilyHomePage {}
    }
    AddChildForm {
        id: form
        name: "Ava"
        level: "strict"
    }
    Component.onCompleted: {
        navigator.replaceAllPages(home, {});
        Presenters.showAppDialog("qrc:/Halcyne/AddChildDialog.qml", { form: form }, true);
    }
}
