import QtQuick
import QtQuick.Window

// A name or an address that can be followed, with the label "Text". One that is not interactable
// reads as plain text. A colour set on the label dims it.
Clickable {
    id: link

    property alias size: caption.size
    property alias text: caption.text
    property alias font: caption.font
    // The width beyond which the label shrinks.
    property real room: 10000
    // How many pixels of the display one unit here covers, through every zoom above it.
    readonly property real pixels: {
        let across = Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
        for (let item = link; item; item = item.parent) across *= item.scale
        return across
    }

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
    // At least one whole pixel of the display thick, or a small zoom would let it fall between
    // the rows of pixels.
    Rectangle {
        readonly property real thickness: link.size > Theme.large ? 1.5 : 1

        objectName: "underline"
        y: Math.round(parent.height / 2 + link.size * 0.6)
        width: caption.contentWidth
        height: Math.max(1.01, Math.round(thickness * link.pixels)) / link.pixels
        visible: link.interactable
        color: caption.color
        opacity: (link.lit ? 1 : 0.45) * caption.opacity
    }
}
