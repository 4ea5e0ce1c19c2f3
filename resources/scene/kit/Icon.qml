import QtQuick

// One of the drawings in scene/icons, in a single ink.
Image {
    property string name
    property color tint: Theme.gold
    property int size: 22

    width: size
    height: size
    opacity: tint.a
    sourceSize: Qt.size(Math.ceil(width * Theme.density), Math.ceil(height * Theme.density))
    source: name ? `image://drawing/scene/icons/${name}.svg?${tint.toString().slice(-6)}` : ""
}
