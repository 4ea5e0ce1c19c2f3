import QtQuick
import "../kit"

// The tabs of the stocks are put in front of the shop's.
ListPage {
    FoldTab {
        objectName: "bt3"
        icon: "fish"

        Label { objectName: "text0"; anchors { right: parent.right; rightMargin: 58 } height: parent.height; tint: Theme.gold }
    }
    Goods { objectName: "bg3" }
}
