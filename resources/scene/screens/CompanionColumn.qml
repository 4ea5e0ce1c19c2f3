import QtQuick
import "../kit"

// The activities and the companions' cards, floating on the night.
ScrollView {
    id: column

    readonly property rect area: Theme.columnArea

    component Activity: Card {
        id: activity

        property alias icon: drawing.name

        height: 64
        summary: caption.text

        Icon { id: drawing; x: 16; y: 14; size: 36; tint: activity.accent }
        Label { id: caption; objectName: "Text"; x: 66; y: 9; width: parent.width - 112; height: 30; size: Theme.large; font.bold: true }
        Bar { x: 66; y: 44; width: parent.width - 116; ink: activity.accent }
        HelpButton { x: parent.width - 44; y: 14 }
    }

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    contentHeight: content.height
    visible: false
    // The cards hide what is scrolled beyond the column themselves. A clip falls on whole pixels,
    // so the column's own would cut away the border of the strip that lies along its edge.
    clip: false

    // Shows the cards only where the strip is not, so that none shows beside its rounded ends.
    Item {
        id: cards

        readonly property real strip: marker.visible ? marker.height + content.spacing : 0
        // A clip falls on whole pixels. Where nothing is scrolled beyond an edge it stands off by
        // this much, so that at a zoom by a fraction it leaves the border of a card along it whole:
        // at the sides, and at the top while the list is at its start.
        readonly property real room: 2
        readonly property real above: column.contentY <= 0 && !marker.above ? room : 0

        x: -room
        y: column.contentY + (marker.above ? strip : 0) - above
        width: content.width + 2 * room
        height: column.height - strip + above
        clip: true

        Flow {
            id: content

            property Card chosen
            readonly property real cardWidth: Theme.portrait ? (width - spacing) / 2 : width

            // Asked again whenever an entry is marked or unmarked, so that the order of the changes
            // does not matter.
            function choose() {
                chosen = null
                for (let n = 0; n < children.length; ++n) {
                    if (children[n].current) chosen = children[n]
                }
            }

            objectName: "content"
            x: cards.room
            y: -cards.y
            width: column.innerWidth
            spacing: 8

            Activity {
                id: travelling

                // Two abreast, the activities fill whole rows above the cards.
                readonly property bool paired: (forging.visible + hatching.visible + resting.visible) % 2

                objectName: "actbt0"
                width: paired ? content.cardWidth : content.width
                icon: "mountains"
            }
            Activity { id: forging; objectName: "actbt1"; icon: "sword" }
            Activity { id: hatching; objectName: "actbt2"; icon: "egg" }
            Activity { id: resting; objectName: "actbt3"; icon: "moon" }
        }
    }
    // For a newcomer, while there is nothing to choose but the road.
    Paragraph {
        objectName: "hint"
        x: 28
        y: content.height + 28
        width: content.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        size: 17
        tint: Theme.dim
        visible: content.height === travelling.height
    }
    // Stands in for the activity of the day at the edge beyond which it lies, and leads there.
    Clickable {
        id: marker

        readonly property Card card: content.chosen
        readonly property bool above: card && card.y + card.height - height < column.contentY
        readonly property bool below: card && card.y + 2 * height > column.contentY + column.height

        objectName: "marker"
        y: column.contentY + (above ? 0 : column.height - height)
        width: content.width
        height: 30
        visible: above || below
        onClicked: column.contentY = above ? card.y : card.y + card.height - column.height

        Box { objectName: "frame"; anchors.fill: parent; radius: Theme.radius; color: Theme.lacquer; border.color: Theme.gold }
        Sheen {}
        Label {
            objectName: "Text"
            x: 14
            width: parent.width - 54
            height: parent.height
            text: marker.card?.summary ?? ""
            size: Theme.small
            tint: Theme.gold
        }
        Icon { objectName: "icon"; x: parent.width - 30; y: 7; name: "next"; size: 16; rotation: marker.above ? -90 : 90 }
    }
}
