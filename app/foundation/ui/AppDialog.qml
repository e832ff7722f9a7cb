import QtQuick
import QtQuick.Layouts
import Halcyne

// The look of the app's dialogs, for content shown with showAppDialog: a surface card
// with radius 26, an optional title in the dialog title style, the body, and a row of
// buttons at the bottom right. The title is plain text.
Rectangle {
    id: dialog

    property string title
    default property alias body: bodyColumn.data
    property alias buttons: buttonRow.data
    property real maxWidth: 560

    implicitWidth: Math.min(maxWidth, Math.max(280, layout.implicitWidth + 48))
    implicitHeight: layout.implicitHeight + 48
    width: implicitWidth
    height: implicitHeight
    radius: Theme.dialogRadius
    color: Theme.surface

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        ThemeText {
            visible: dialog.title.length > 0
            Layout.fillWidth: true
            textStyle: Theme.dialogTitle
            text: dialog.title
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            id: bodyColumn
            Layout.fillWidth: true
            spacing: 8
        }
        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignRight
            spacing: 8
        }
    }
}
