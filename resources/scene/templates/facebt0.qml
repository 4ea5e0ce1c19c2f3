import QtQuick
import "../kit"

// A person in the browser.
Clickable {
    id: card

    width: parent ? parent.entryWidth : 0
    height: 100

    Well { anchors.fill: parent }
    Sheen {}
    Portrait {
        x: 8
        y: 8
        width: 84
        height: 84
        visible: card.parent !== null && card.y + card.height > card.parent.nearTop && card.y < card.parent.nearBottom
    }
    Label { objectName: "Text"; x: 104; y: 10; width: parent.width - 114; height: 30; tint: card.lit ? Theme.gold : Theme.jade }
    Label { objectName: "text0"; x: 104; y: 42; width: parent.width - 140; height: 46; size: Theme.tiny + 1; tint: Theme.dim; lineHeight: 1.15 }
    Icon { objectName: "yang"; x: parent.width - 31; y: 44; name: "yang"; size: 20 }
    Icon {
        objectName: "heart"
        x: parent.width - 31
        y: 69
        name: "heart"
        size: 20

        Icon { name: "heart-line"; size: parent.size; tint: Theme.goldLine }
    }
}
