import QtQuick

// A stock or a good on a Shelf. Its label holds "name(amount)" and perhaps a second line, which are
// drawn each in a type of their own. A faint tint says that she has none.
Clickable {
    id: ware

    property color tint: "white"
    property alias icon: drawing.animation
    property alias labelName: label.objectName
    property string note: parts[3] ?? ""
    // What a button or a price takes on the right.
    property int reserved: 0
    readonly property var parts: label.text.match(/^(?:&nbsp;|\s)*(.*?)(\([^(]*?\))?(?:<br\/?>(.*))?$/)

    width: parent ? parent.entryWidth : 0
    height: 78

    Well { anchors.fill: parent }
    Sheen {}
    Label { id: label; objectName: "Text"; visible: false }
    Item {
        anchors { fill: parent; rightMargin: 12 + ware.reserved }
        opacity: Math.max(0.5, ware.tint.a)

        Box {
            x: 12
            y: 13
            width: 52
            height: 52
            radius: 26
            color: Theme.faded(drawing.tint, 0.1)
            border.color: Theme.faded(drawing.tint, 0.45)

            ChosenIcon { id: drawing; anchors.centerIn: parent; size: 30 }
        }
        Column {
            x: 78
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x

            Row {
                id: heading
                width: parent.width
                spacing: 8

                Label { width: Math.min(implicitWidth, heading.width - amount.width - 8); height: 27; text: ware.parts[1] }
                Label { id: amount; height: 28; text: ware.parts[2] ?? ""; size: Theme.small; tint: Theme.gold }
            }
            Paragraph { width: parent.width; text: ware.note; size: Theme.tiny + 1; tint: Theme.dim; lineHeight: 1 }
        }
    }
}
