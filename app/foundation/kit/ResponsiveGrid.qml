import QtQuick
import Halcyne

// Children in rows of `columns` equal-width cells; every cell of a row as tall as the
// tallest; the last row keeps the same cell width.
Item {
    id: grid
    property int columns: 2
    property real horizontalGap: 12
    property real verticalGap: 12
    default property alias cells: holder.data
    readonly property int usedColumns: KitRules.gridColumns(columns)
    readonly property int rowCount: KitRules.gridRowCount(holder.visibleCells().length, columns)

    implicitHeight: holder.laidOutHeight
    width: parent ? parent.width : 0

    function relayout() { holder.relayout() }

    onWidthChanged: holder.relayout()
    onColumnsChanged: holder.relayout()
    onHorizontalGapChanged: holder.relayout()
    onVerticalGapChanged: holder.relayout()

    Item {
        id: holder
        anchors.fill: parent
        property real laidOutHeight: 0
        property bool busy: false

        function visibleCells() {
            let out = []
            for (let i = 0; i < children.length; ++i)
                out.push(children[i])
            return out
        }
        function relayout() {
            if (busy)
                return
            busy = true
            const cells = visibleCells()
            const cols = KitRules.gridColumns(grid.columns)
            const cellWidth = Math.max(0, (grid.width - (cols - 1) * grid.horizontalGap) / cols)
            let y = 0
            for (let start = 0; start < cells.length; start += cols) {
                let tallest = 0
                for (let i = start; i < Math.min(start + cols, cells.length); ++i)
                    tallest = Math.max(tallest, cells[i].implicitHeight)
                for (let i = start; i < Math.min(start + cols, cells.length); ++i) {
                    const cell = cells[i]
                    cell.x = (i - start) * (cellWidth + grid.horizontalGap)
                    cell.y = y
                    cell.width = cellWidth
                    cell.height = tallest
                }
                y += tallest + grid.verticalGap
            }
            laidOutHeight = cells.length > 0 ? y - grid.verticalGap : 0
            busy = false
        }
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].implicitHeightChanged.connect(holder.relayout)
            relayout()
        }
    }
    Component.onCompleted: holder.relayout()
}
