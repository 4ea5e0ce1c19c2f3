import QtQuick
import "../kit"

// The six goods of the shop.
Shelf {
    id: goods

    Repeater {
        model: ["lotus", "peach", "jade", "ingot", "gourd", "talisman"]

        Ware {
            required property int index
            required property string modelData

            objectName: "bt" + index
            labelName: "text0"
            width: goods.entryWidth
            icon: modelData
            note: effect.text
            reserved: price.width + 8

            Label { id: effect; objectName: "note"; visible: false }
            Box {
                id: price
                objectName: "price"
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                width: 80
                height: 34
                radius: 17
                color: Theme.gold
            }
            Label {
                objectName: "text1"
                anchors { fill: price; margins: 4 }
                horizontalAlignment: Text.AlignHCenter
                size: Theme.small
                tint: Theme.inkOnGold
                font.bold: true
            }
        }
    }
}
