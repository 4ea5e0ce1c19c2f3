import QtQuick

// An entry of the companion column. Any tint but white marks it as the activity of the day, in red
// lacquer and gold; only one entry is so marked at a time.
Clickable {
    id: card

    property color tint: "white"
    // What names it while it is scrolled out of view.
    property string summary
    readonly property bool current: !Qt.colorEqual(tint, "white")
    readonly property color accent: current ? Theme.gold : Theme.jade

    width: parent ? parent.cardWidth : 0
    onCurrentChanged: parent?.choose()

    Box {
        objectName: "frame"
        anchors.fill: parent
        radius: Theme.radius
        border.color: card.current ? Theme.gold : Theme.jadeLine
        border.width: card.current ? 2 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: card.current ? Theme.lacquer : Theme.panelTop }
            GradientStop { position: 1; color: card.current ? Theme.lacquerBottom : Theme.panelBottom }
        }
    }
    Sheen {}
}
