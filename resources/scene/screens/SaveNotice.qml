import QtQuick
import "../kit"

// A small banner, which leaves the game behind it in reach.
Clickable {
    // Over the feed's oldest line, or upright in the free strip below the system bar.
    x: Theme.feedArea.x + (Theme.feedArea.width - width) / 2
    y: Theme.portrait ? parent.height + 26 : Theme.feedArea.y + Theme.gap
    width: message.implicitWidth + 84
    height: 48
    visible: false

    Rectangle {
        objectName: "Image"
        anchors.fill: parent
        radius: height / 2
        color: Theme.gold
        border.color: Theme.night

        Icon { x: 22; anchors.verticalCenter: parent.verticalCenter; name: "brush"; tint: Theme.inkOnGold }
        Label { id: message; objectName: "Text"; x: 56; height: parent.height; font.bold: true; tint: Theme.inkOnGold }
    }
}
