import QtQuick
import Halcyne

// The sign-in form, first in the stack, after a failed attempt: typed fields and the
// error line (no service listens where the scene looks for it, so it is the offline
// message).
AppFrame {
    id: frame
    Component {
        id: page
        SignInScreen {}
    }
    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }
    Timer {
        interval: 50
        running: true
        onTriggered: {
            find(frame, "emailField").text = "maya.rao@example.org";
            find(frame, "passwordField").text = "not the password";
            find(frame, "submitButton").clicked();
        }
    }
    Component.onCompleted: navigator.replaceAllPages(page, {})
}
