import QtQuick

// A full screen that is one scrolling list, whose "content" stacks its children.
ScrollList {
    id: page

    readonly property rect area: Theme.pageArea

    x: area.x + 22
    y: area.y + 22
    width: area.width - 34
    height: area.height - 44
    spacing: 6
    visible: false

    // Outside the view, so that it neither scrolls nor is clipped.
    readonly property Item ground: Panel {
        parent: page.parent
        x: page.area.x
        y: page.area.y
        z: -1
        width: page.area.width
        height: page.area.height
        visible: page.visible
    }
}
