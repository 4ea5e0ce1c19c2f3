import QtQuick
import "../kit"

// Lifts the dark from a new screen.
Item {
    anchors.fill: parent

    Item {
        property string animation

        objectName: "mask"
        anchors.fill: parent
        onAnimationChanged: if (animation === "mask") lifting.restart()

        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: 0

            NumberAnimation on opacity { id: lifting; running: false; from: 1; to: 0; duration: 600 }
        }
    }
}
