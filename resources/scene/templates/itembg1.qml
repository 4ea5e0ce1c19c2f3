import QtQuick
import "../kit"

// The cards of one sect.
Shelf {
    // From where to where in this list a card is worth a portrait.
    readonly property real nearTop: parent ? parent.inView.top - y - 110 : 0
    readonly property real nearBottom: parent ? parent.inView.bottom - y + 110 : 0

    narrowest: 280
}
