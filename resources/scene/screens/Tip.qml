import QtQuick
import "../kit"

// A click anywhere closes it. Its frame is given its height.
Dialog {
    Paragraph {
        objectName: "Text"
        anchors.verticalCenter: parent.verticalCenter
        x: 64
        width: parent.width - 2 * x
        topPadding: 16
        bottomPadding: 12
        horizontalAlignment: lineCount > 2 ? Text.AlignLeft : Text.AlignHCenter
    }
    // In the frame's corner, beside the text and the fretwork, so that it lands on nothing behind.
    Box {
        objectName: "close"
        anchors { right: parent.right; rightMargin: 26; top: parent.top; topMargin: 14 }
        width: 30
        height: 30
        radius: 15
        color: Theme.sheetBottom
        border.color: Theme.goldLine

        Icon { anchors.centerIn: parent; name: "close"; size: 14 }
    }
}
