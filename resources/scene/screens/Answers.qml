import QtQuick
import "../kit"

// The two buttons at the foot of a question.
Row {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    spacing: 24

    Button { objectName: "yesbt"; width: 190; primary: true }
    Button {
        objectName: "nobt"
        width: 190

        Label {
            objectName: "timetext"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            size: Theme.small
            tint: Theme.gold
            visible: false
        }
    }
}
