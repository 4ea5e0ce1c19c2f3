import QtQuick
import "../kit"

Dialog {
    frame.height: epilogue.y + epilogue.height + 104

    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 26; name: "cloud"; size: 72 }
    Item {
        objectName: "line"
        y: 98
        width: parent.width

        Heading { objectName: "title"; width: parent.width; size: 38 }
        Rule { x: 120; y: 58; width: parent.width - 240 }
    }
    Paragraph {
        id: epilogue
        objectName: "Text"
        x: 48
        y: 186
        width: parent.width - 96
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.3
    }
    Button {
        objectName: "bt"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 240
        primary: true
    }
}
