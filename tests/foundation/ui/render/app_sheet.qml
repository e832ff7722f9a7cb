import QtQuick
import Halcyne

// A bottom sheet over a page.
AppFrame {
    Component {
        id: page
        FirstScreenPlaceholder { screenName: "ChildHomeScreen" }
    }
    Component {
        id: sheet
        Column {
            spacing: 12
            ThemeText { textStyle: Theme.titleLarge; text: "Ask a parent" }
            ThemeText {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.mutedText
                text: "Choose how much more time you need. A parent gets your request at once."
            }
            ThemeModePicker { width: parent.width }
            FilledButton { text: "Send request" }
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {});
        Presenters.showAppSheet(sheet, {});
    }
}
