import QtQuick
import Halcyne

// The maker's logo in the shell, without its caption (its dark form follows the theme).
MakerLockup {
    property bool compact: false
    logoHeight: compact ? 15 : 20
    showCaption: false
    opacity: 0.9
}
