import QtQuick
import "../kit"

// The foot of a chronicle: the years of its page, between the buttons that turn it.
Item {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
    height: 62

    Rule { width: parent.width }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

        IconButton { objectName: "prebt"; width: 72; height: Theme.control; icon: "back" }
        Item {
            // Each year is followed by what follows it in a date. Only the numbers are shown.
            property string text
            readonly property string years: text.match(/\d+/g)?.join(" – ") ?? ""

            objectName: "pagetext"
            width: 280
            height: Theme.control

            Label { id: caption; objectName: "caption"; visible: false }
            Heading { anchors.fill: parent; text: parent.years ? `${caption.text} ${parent.years}` : ""; size: Theme.large }
        }
        IconButton { objectName: "nextbt"; width: 72; height: Theme.control; icon: "next" }
    }
}
