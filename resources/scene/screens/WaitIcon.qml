import QtQuick
import "../kit"

// Turns while the game server is asked.
Modal {
    id: waiting

    Icon {
        anchors.centerIn: parent
        name: "wait"
        size: 72

        NumberAnimation on rotation {
            running: waiting.visible
            from: 0
            to: 360
            duration: 1400
            loops: Animation.Infinite
        }
    }
}
