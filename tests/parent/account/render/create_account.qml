import QtQuick
import Halcyne

// The form as the app frame shows it, pushed over another page so that its back
// button shows.
AppFrame {
    Component {
        id: below
        FirstScreenPlaceholder { screenName: "Below" }
    }
    Component {
        id: page
        CreateAccountScreen {}
    }
    Component.onCompleted: {
        navigator.replaceAllPages(below, {});
        navigator.pushPage(page, {});
    }
}
