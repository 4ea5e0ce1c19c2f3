import QtQuick
import "../kit"

Dialog {
    frame.height: question.height + 168

    Rule { x: 120; y: 26; width: parent.width - 240 }
    Paragraph {
        id: question
        objectName: "Text"
        x: 44
        y: 60
        width: parent.width - 88
        size: Theme.large
        horizontalAlignment: Text.AlignHCenter
    }
    Answers {}
}
