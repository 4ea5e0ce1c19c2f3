import QtQuick
import "../kit"

// The shop by itself, for one who needs a rare drug at once.
Modal {
    Panel {
        anchors.centerIn: parent
        width: Theme.dialogWidth + 20
        height: 672
        solid: true

        Item {
            objectName: "line"
            x: 32
            y: 20
            width: parent.width - 64

            Heading { objectName: "title"; height: 44 }
            Label { id: balance; objectName: "text0"; anchors.right: parent.right; height: 44; tint: Theme.gold }
            Icon { anchors { right: balance.left; rightMargin: 10 } y: 9; name: "fish"; size: 26 }
            Rule { y: 48; width: parent.width }
        }
        Item {
            objectName: "rect"
            x: 24
            y: 88
            width: parent.width - 48

            Goods { objectName: "content" }
        }
        Button { objectName: "enterbt"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 68; width: 190 }
    }
}
