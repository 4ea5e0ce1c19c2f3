import QtQuick

// A name or an address that can be followed, with the label "Text". One that is not interactable
// reads as plain text. A colour set on the label dims it.
Clickable {
    id: link

    property alias size: caption.size
    property alias text: caption.text
    property alias font: caption.font
    // The width beyond which the label shrinks.
    property real room: 10000

    implicitWidth: Math.min(caption.implicitWidth, room)
    implicitHeight: size + 10

    Label {
        id: caption
        objectName: "Text"
        width: Math.min(implicitWidth, link.room)
        height: parent.height
        opacity: tint.a
        color: !link.interactable ? Theme.text : link.lit ? Theme.gold : Theme.jade
    }
    Rectangle {
        y: Math.round(parent.height / 2 + link.size * 0.6)
        width: caption.contentWidth
        height: link.size > Theme.large ? 1.5 : 1
        visible: link.interactable
        color: caption.color
        opacity: (link.lit ? 1 : 0.45) * caption.opacity
    }
}
