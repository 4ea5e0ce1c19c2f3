import QtQuick
import "../kit"

// The program's icon.
Image {
    width: 132
    height: 132
    sourceSize: Qt.size(width * Theme.density, height * Theme.density)
    source: "image://drawing/icon.svg"

    Box {
        anchors { fill: parent; margins: 4 }
        radius: 24
        color: "transparent"
        border.color: Theme.goldLine
    }
}
