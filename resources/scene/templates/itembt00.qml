import QtQuick
import "../kit"

// A stock on the item screen.
Ware {
    interactable: false
    reserved: use.visible ? use.width + 8 : 0

    Button {
        id: use
        objectName: "usebt"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 72
        height: 38
        primary: parent.tint.a === 1
    }
}
