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

        Icon { id: drawing; x: 16; y: 14; size: 36; tint: activity.accent }
        Label { objectName: "Text"; x: 66; y: 9; width: parent.width - 112; height: 30; size: Theme.large; font.bold: true }
        Bar { x: 66; y: 44; width: parent.width - 116; ink: activity.accent }
        HelpButton { x: parent.width - 44; y: 14 }
    }

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    contentHeight: content.height
    visible: false

    Flow {
        id: content

        readonly property real cardWidth: Theme.portrait ? (width - spacing) / 2 : width

        objectName: "content"
        width: column.innerWidth
        spacing: 8

        Activity {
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
