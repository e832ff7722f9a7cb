import QtQuick
import Halcyne

// The look of the app's dialogs, for content shown with showAppDialog: a surface card
// with radius 26, an optional title in the dialog title style, the body (its items
// take `width: parent.width` to wrap), and a row of buttons at the bottom right. The
// title is plain text.
Rectangle {
    id: dialog

    property string title
    default property alias body: bodyColumn.data
    property alias buttons: buttonRow.data
    // At most 560 wide, and 40 px clear of the window's sides.
    property real maxWidth: Math.min(560, parent ? parent.width - 80 : 560)
    // The width wrapping text asks for (it reports no width of its own); at least 280.
    property real preferredWidth: 0

    implicitWidth: Math.min(maxWidth, Math.max(280, preferredWidth, bodyColumn.implicitWidth + 48, buttonRow.implicitWidth + 48,
                                               titleText.implicitWidth + 48))
    implicitHeight: column.implicitHeight + 48
    width: implicitWidth
    height: implicitHeight
    radius: Theme.dialogRadius
    color: Theme.surface

    Column {
        id: column
        x: 24
        y: 24
        width: dialog.width - 48
        spacing: 16
        ThemeText {
            id: titleText
            visible: dialog.title.length > 0
            width: parent.width
            textStyle: Theme.dialogTitle
            text: dialog.title
            wrapMode: Text.Wrap
        }
        Column {
            id: bodyColumn
            width: parent.width
            spacing: 8
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8
        }
    }
}
