import QtQuick

// Creates a route's content from a component or a URL with its initial properties.
Item {
    id: holder

    property var content
    property var contentProperties: ({})
    property Item item: null

    // Sized by its content unless the host sizes it (a page fills it).
    implicitWidth: item ? item.width : 0
    implicitHeight: item ? item.height : 0

    Component.onCompleted: {
        let component = holder.content;
        if (!component)
            return;
        if (typeof component === "string" || component instanceof Object && !component.createObject)
            component = Qt.createComponent(String(component));
        if (component.status === Component.Error) {
            console.error("Halcyne could not open a route:", component.errorString());
            return;
        }
        holder.item = component.createObject(holder, holder.contentProperties || {});
    }
}
