import QtQuick
import Halcyne

// The palette, the text styles and both forms of the theme-mode picker.
Rectangle {
    color: Theme.canvas
    Flickable {
        anchors.fill: parent
        anchors.margins: 20
        contentHeight: column.height
        Column {
            id: column
            width: parent.width
            spacing: 14
            Row {
                spacing: 16
                ThemeModePicker { compact: true }
                ThemeModePicker { width: 210 }
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: [["primary", Theme.primary], ["secondary", Theme.secondary], ["tertiary", Theme.tertiary],
                            ["error", Theme.error], ["surface", Theme.surface], ["ink", Theme.foreground],
                            ["outlineVariant", Theme.outlineVariant], ["canvas", Theme.canvas],
                            ["cardSurface", Theme.cardSurface], ["raisedSurface", Theme.raisedSurface],
                            ["mutedText", Theme.mutedText], ["accent", Theme.accent],
                            ["filledButton", Theme.filledButton], ["primaryContainer", Theme.primaryContainer],
                            ["secondaryContainer", Theme.secondaryContainer], ["surfaceVariant", Theme.surfaceVariant],
                            ["outline", Theme.outline], ["inversePrimary", Theme.inversePrimary]]
                    delegate: Column {
                        required property var modelData
                        spacing: 4
                        Rectangle {
                            width: 88; height: 40; radius: 10
                            color: modelData[1]
                            border.width: 1; border.color: Theme.outlineVariant
                        }
                        ThemeText { textStyle: Theme.bodySmall; color: Theme.mutedText; text: modelData[0] }
                    }
                }
            }
            ThemeText { textStyle: Theme.displaySmall; text: "Display small" }
            ThemeText { textStyle: Theme.headlineLarge; text: "Headline large" }
            ThemeText { textStyle: Theme.headlineMedium; text: "Headline medium" }
            ThemeText { textStyle: Theme.headlineSmall; text: "Headline small" }
            ThemeText { textStyle: Theme.titleLarge; text: "Title large" }
            ThemeText { textStyle: Theme.titleMedium; text: "Title medium" }
            ThemeText {
                width: parent.width
                wrapMode: Text.Wrap
                textStyle: Theme.bodyLarge
                text: "Body large: bedtimes and daily limits follow the family's time zone."
            }
            ThemeText { textStyle: Theme.bodyMedium; text: "Body medium" }
            ThemeText { textStyle: Theme.bodySmall; color: Theme.mutedText; text: "Body small, muted" }
            ThemeText { textStyle: Theme.labelLarge; text: "Label large" }
            FilledButton { text: "Try again" }
        }
    }
}
