import QtQuick
import "../kit"

// Shown while the saves are read or written step by step.
Modal {
    dimming: Theme.faded(Theme.night, 0.35)

    Seal { anchors.centerIn: parent; anchors.verticalCenterOffset: -60 }
    Well {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 60
        width: 480
        height: 10
        radius: 5
        border.color: Theme.goldLine

        Box {
            property real value: 0

            objectName: "savebar"
            width: parent.width * value
            height: parent.height
            radius: parent.radius
            color: Theme.gold
        }
    }
}
