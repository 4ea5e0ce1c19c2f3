import QtQuick
import "../kit"

// The sword soul or the pet in the companion column.
CompanionCard {
    id: card

    companion: title.text
    heartY: row(3)

    Portrait { name: "face"; x: 12; y: 12; width: 100; height: 100 }
    Label { id: title; objectName: "name"; x: card.textLeft; y: 7; width: card.textWidth; height: 29; font.bold: true }
    Detail { objectName: "text4"; x: card.textLeft; y: card.row(0); width: card.textWidth - 78; tint: Theme.gold }
    Detail { objectName: "text1"; x: parent.width - 88; y: card.row(0); width: 76; horizontalAlignment: Text.AlignRight }
    Detail { objectName: "text2"; x: card.textLeft; y: card.row(1); width: card.textWidth }
    Detail { objectName: "text5"; x: card.textLeft; y: card.row(2); width: card.textWidth }
    Detail { objectName: "text6"; x: card.textLeft; y: card.row(3); width: card.textWidth - 56 }
}
