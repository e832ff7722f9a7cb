import QtQuick
import Halcyne

// A yes/no dialog over a page.
AppFrame {
    Component {
        id: page
        FirstScreenPlaceholder { screenName: "ParentShell" }
    }
    Component {
        id: dialog
        AppDialog {
            id: d
            title: "Remove this device?"
            preferredWidth: 440
            ThemeText {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.mutedText
                text: "Mia's iPad stops following the family's rules. You can pair it again later."
            }
            buttons: [
                FilledButton { text: "Keep it"; onClicked: Presenters.popWithFalse(d) },
                FilledButton { text: "Remove"; onClicked: Presenters.popWithTrue(d) }
            ]
        }
    }
    Component.onCompleted: {
        navigator.replaceAllPages(page, {});
        Presenters.showAppDialog(dialog, {}, false);
    }
}
