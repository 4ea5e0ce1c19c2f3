import QtQuick
import "../kit"

// A person in the companion column.
CompanionCard {
    id: card

    companion: title.text

    Clickable {
        id: face
        objectName: "face"
        x: 12
        y: 12
        width: 100
        height: 100

        Portrait { anchors.fill: parent; lit: face.lit }
    }
    Link { id: title; objectName: "namebt"; x: card.textLeft; y: 7; font.bold: true; room: card.textWidth - 56 }
    Detail { objectName: "text2"; x: card.textLeft; y: card.row(0); width: card.textWidth; tint: Theme.text }
    Detail { objectName: "text4"; x: card.textLeft; y: card.row(1); width: card.textWidth - 54; tint: Theme.gold }
    Detail { objectName: "text3"; x: card.textLeft; y: card.row(2); width: card.textWidth - 66 }
    Detail { objectName: "text6"; x: card.textLeft; y: card.row(3); width: card.textWidth - (parting.visible ? 66 : 0) }

    Icon { objectName: "handcuffs"; x: parent.width - 62; y: card.row(1); name: "knot"; size: 20; tint: Theme.violet }
    Label { objectName: "text1"; x: parent.width - 39; y: card.row(1); width: 32; height: 20; size: Theme.small }
    Button {
        id: parting
        objectName: "divorcebt"
        x: parent.width - width - 10
        y: 86
        width: 64
        height: 28
        size: Theme.tiny
    }
}
