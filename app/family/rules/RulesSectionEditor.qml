import QtQuick
import QtQuick.Controls.Basic
import Halcyne

// One rules tab of the child page ("web", "apps" or "time") over the page's shared rules
// controller: the error panel with "Try again" while there is no document after a
// failed load, the loading skeleton before the first one, else the section's cards and,
// while there are unsaved edits, the floating "Save changes" button.
Item {
    id: editor
    required property ChildRulesController rules
    property string section: "time"

    DataErrorPanel {
        objectName: "rulesErrorPanel"
        visible: editor.rules.showErrorPanel
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        message: editor.rules.errorText
        onRetry: if (!editor.rules.loading) editor.rules.reload()
    }

    PageLoadingSkeleton {
        visible: editor.rules.showSkeleton
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        objectName: "rulesScroller"
        visible: editor.rules.hasDocument
        anchors.fill: parent
        contentHeight: box.implicitHeight + 24 + 110 // clear of the floating button
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ContentWidthBox {
            id: box
            y: 16
            width: scroller.width - 32
            x: 16
            Loader {
                id: sectionLoader
                width: parent.width
                enabled: editor.rules.editable
            }
        }
    }

    // The section is chosen once; it is handed the shared rules as it is created.
    Component.onCompleted: sectionLoader.setSource(
        Qt.resolvedUrl(editor.section === "web" ? "WebRulesSection.qml"
                       : editor.section === "apps" ? "AppRulesSection.qml" : "TimeRulesSection.qml"),
        { rules: editor.rules })

    PrimaryButton {
        objectName: "saveRulesButton"
        visible: editor.rules.showSaveButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        icon: "check"
        label: editor.rules.saveLabel
        busy: editor.rules.saving
        action: function() { editor.rules.saveWithMessage() }
    }
}
