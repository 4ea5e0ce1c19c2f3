import QtQuick
import "../kit"

// The game's name under its jade ring, as on a title page.
Column {
    width: Theme.dialogWidth
    spacing: 10

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 132
        height: 132
        sourceSize: Qt.size(width * Theme.density, height * Theme.density)
        source: "image://drawing/icon.svg"
    }
    Heading { objectName: "title"; width: parent.width; size: Theme.banner; font.letterSpacing: 4 }
    Rule { x: 90; width: parent.width - 180 }
    Label {
        objectName: "subtitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: Theme.heading
        font.letterSpacing: 3
    }
}
