import QtQuick
import "../kit"

// A small banner, which leaves the game behind it in reach.
Clickable {
    // It hides no text: it lies on the player's robe, or upright in the strip below the system bar.
    x: Theme.playerArea.x + (Theme.playerArea.width - width) / 2
    y: Theme.portrait ? parent.height + 26 : Theme.playerArea.y + 152
    width: message.implicitWidth + 84
    height: 48
    visible: false

    Box {
        objectName: "Image"
        anchors.fill: parent
        radius: height / 2
        color: Theme.gold
        border.color: Theme.night

        Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: "brush"; tint: Theme.inkOnGold }
        Label { id: message; objectName: "Text"; x: 56; height: parent.height; font.bold: true; tint: Theme.inkOnGold }
    }
}
