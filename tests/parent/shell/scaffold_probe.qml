import QtQuick
import Halcyne

// A shell state with a page inside it that uses the page scaffold.
Item {
    width: 1280
    height: 840

    ParentShellController {
        id: shell
        objectName: "shellState"
    }

    ParentPageScaffold {
        objectName: "scaffold"
        anchors.fill: parent

        Rectangle { objectName: "first"; implicitHeight: 120; color: "red" }
        SquareGap { objectName: "gap"; size: 16 }
        Rectangle { objectName: "second"; implicitHeight: 2000; color: "blue" }
        SquareGap { size: 16 }
        Item {
            id: third
            objectName: "third"
            implicitHeight: 40
            function openHelp() { return ParentNavigation.selectParentTab(third, 4); }
        }
    }
}
