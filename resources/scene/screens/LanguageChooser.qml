import QtQuick
import "../kit"

// The title page of the first run. Over the settings it dims them, and a click beside it leaves it.
Item {
    anchors.fill: parent
    visible: false

    Modal {
        objectName: "lanchoose"
        visible: true
        dimming: Theme.faded(Theme.night, interactable ? 0.94 : 0.25)

        // Read before any language is chosen, so it speaks both.
        Emblem {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 250
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom; topMargin: 64 }
            spacing: 28

            Button { objectName: "bt0"; width: 220; height: 58; size: Theme.large }
            Button { objectName: "bt1"; width: 220; height: 58; size: Theme.large }
        }
    }
}
