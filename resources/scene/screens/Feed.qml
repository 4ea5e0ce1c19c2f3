import QtQuick
import "../kit"

// The running chronicle.
Area {
    area: Theme.feedArea

    Panel { anchors.fill: parent }
    Paragraph {
        objectName: "hint"
        anchors.centerIn: lines
        width: lines.width - 80
        horizontalAlignment: Text.AlignHCenter
        size: 17
        tint: Theme.dim
        visible: lines.empty
    }
    LineList { id: lines; anchors { fill: parent; margins: 14; leftMargin: 18; rightMargin: 8; bottomMargin: 82 } }
    Rule { x: 16; y: parent.height - 78; width: parent.width - 32 }
    Button {
        objectName: "logbt"
        x: 24
        y: parent.height - 62
        width: (parent.width - 60) / 2
        icon: "scroll"
    }
    Button {
        objectName: "jbt"
        x: parent.width - width - 24
        y: parent.height - 62
        width: (parent.width - 60) / 2
        icon: "mountains"
        primary: true
    }
}
