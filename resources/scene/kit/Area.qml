import QtQuick

// An item that lies in one of the theme's areas, and is hidden at first.
Item {
    property rect area

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    visible: false
}
