import QtQuick

// An icon that is chosen by name: its animation state is the drawing.
Icon {
    property string animation

    objectName: "icon"
    name: animation
}
