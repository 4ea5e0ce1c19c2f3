import QtQuick
import QtQuick.Window
import Platform

// Takes the place of the kit's Box under the software renderer, which draws a Rectangle in parts,
// its corners, edges and middle, and rounds each to the pixel on its own: at a zoom by a fraction a
// row or a column of the shape goes missing or is drawn twice. There the box is painted in one
// piece instead.
PaintedBox {
    id: box

    ratio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    zoom: {
        let across = 1
        for (let item = box; item; item = item.parent) across *= item.scale
        return across
    }

    // At a whole zoom the parts meet, and it looks as it always has.
    Rectangle {
        anchors.fill: parent
        visible: !box.painted
        radius: box.radius
        color: box.color
        gradient: box.gradient
        border.color: box.border.color
        border.width: box.border.width
    }
}
