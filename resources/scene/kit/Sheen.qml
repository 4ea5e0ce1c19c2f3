import QtQuick

// Lies over a Clickable and shows that it is hovered or pressed.
Box {
    property Clickable of: parent as Clickable

    anchors.fill: parent
    radius: Theme.radius
    visible: of !== null && (of.lit || of.down)
    color: of && of.down ? Theme.press : Theme.hover
    border.color: Theme.goldLine
}
