import QtQuick
import "../kit"

// One place in the ranking. The title stands beside the name, or under it where the row is narrow.
Well {
    id: row

    width: parent ? parent.entryWidth : 0
    height: Theme.portrait ? 72 : 59

    ChosenIcon { id: drawing; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 28; opacity: holder.visible ? 1 : 0.35 }
    Detail { objectName: "text0"; x: 56; y: 5; width: parent.width - 66; tint: drawing.tint; opacity: holder.visible ? 1 : 0.6 }
    Link { id: holder; objectName: "namebt"; x: 56; y: Theme.portrait ? 21 : 24; room: 180 }
    Detail {
        objectName: "text1"
        x: holder.visible && !Theme.portrait ? holder.x + holder.width + 12 : 56
        y: holder.visible && Theme.portrait ? 50 : 30
        width: parent.width - x - 8
        opacity: holder.visible ? 1 : 0.6
    }
}
