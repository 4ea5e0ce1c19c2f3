import QtQuick
import "../kit"

// A small banner, which leaves the game behind it in reach.
Clickable {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    anchors.bottomMargin: Theme.portrait ? -76 : 32
    width: message.implicitWidth + 84
    height: 48
    visible: false

    Rectangle {
        objectName: "Image"
        anchors.fill: parent
        radius: height / 2
        color: Theme.sheetTop
        border.color: Theme.gold

        Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: "brush" }
        Label { id: message; objectName: "Text"; x: 56; height: parent.height }
    }
}
