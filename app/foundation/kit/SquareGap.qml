import QtQuick

// The fixed gap between stacked or adjacent items.
Item {
    property real size: 8
    implicitWidth: size
    implicitHeight: size
}
