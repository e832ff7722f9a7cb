import QtQuick
import Halcyne

// The backdrop behind every page: the brand's painted backdrop for the theme.
BrandBackdrop {}
