import QtQuick
import Halcyne

// The backdrop behind every page: the canvas colour of the theme.
Rectangle {
    color: Theme.canvas
}
