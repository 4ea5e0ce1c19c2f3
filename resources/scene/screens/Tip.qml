import QtQuick
import "../kit"

// A click anywhere closes it. Its frame is given its height.
Dialog {
    Paragraph {
        objectName: "Text"
        anchors.verticalCenter: parent.verticalCenter
        x: 44
        width: parent.width - 88
        topPadding: 16
        bottomPadding: 12
        horizontalAlignment: lineCount > 2 ? Text.AlignLeft : Text.AlignHCenter
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 14 }
        width: 34
        height: 34
        radius: 17
        color: Theme.sheetBottom
        border.color: Theme.goldLine

        Icon { anchors.centerIn: parent; name: "close"; size: 16 }
    }
}
