import QtQuick
import Halcyne

// The shell's other states: wide with the rail collapsed on Help, narrow with the menu
// open on Requests.
AppFrame {
    id: frame
    Component {
        id: shellScreen
        ParentShell {
            id: shell
            // Once the window has its size, so the shell knows its form.
            Timer {
                running: true
                interval: 150
                onTriggered: {
                    if (shell.controller.wide) {
                        shell.controller.toggleRail();
                        shell.selectPage(4);
                    } else {
                        shell.selectPage(1);
                        shell.navigationMenu.controller.setMenuOpen(true);
                    }
                }
            }
        }
    }
    Component.onCompleted: navigator.replaceAllPages(shellScreen)
}
