import QtQuick
import "../kit"

// The game's name under its jade ring, as on a title page.
Column {
    width: Theme.dialogWidth
    spacing: 10

    Seal { anchors.horizontalCenter: parent.horizontalCenter }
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
