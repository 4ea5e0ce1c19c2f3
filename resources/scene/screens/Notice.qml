import QtQuick
import "../kit"

// A message with one way on.
Dialog {
    frame.height: message.height + 168

    Rule { x: 120; y: 26; width: parent.width - 240 }
    Paragraph {
        id: message
        objectName: "Text"
        x: 44
        y: 60
        width: parent.width - 88
        size: Theme.large
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: "bt"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 190
        primary: true
    }
}
