import QtQuick
import "../kit"

// A question of the day, laid out like a chronicle line so that its names can be followed.
Dialog {
    property string animation

    frame.height: question.height * question.scale + 148

    Rule { x: 120; y: 26; width: parent.width - 240 }
    Item {
        id: question
        objectName: "Text"
        x: 40
        y: 52
        width: (parent.width - 68) / scale
        scale: Theme.large / Theme.lineType
        transformOrigin: Item.TopLeft
    }
    Answers {}
}
