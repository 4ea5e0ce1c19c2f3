import QtQuick

// Entries side by side, as many as are at least `narrowest` wide.
Flow {
    property int narrowest: 400
    readonly property int columns: Math.max(1, Math.floor((width + spacing) / (narrowest + spacing)))
    readonly property real entryWidth: Math.floor((width + spacing) / columns - spacing)

    width: parent ? parent.width : 0
    spacing: 6
}
