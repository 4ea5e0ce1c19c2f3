import QtQuick

// A ground of deep blue-green with a gold line and fretwork corners. The night shows through it
// unless it is `solid`.
Box {
    id: panel

    property bool solid: false

    radius: 4
    border.color: Theme.goldLine
    gradient: Gradient {
        GradientStop { position: 0; color: panel.solid ? Theme.sheetTop : Theme.panelTop }
        GradientStop { position: 1; color: panel.solid ? Theme.sheetBottom : Theme.panelBottom }
    }

    Repeater {
        model: 4

        Icon {
            required property int index
            x: index === 1 || index === 2 ? panel.width - size - 3 : 3
            y: index > 1 ? panel.height - size - 3 : 3
            rotation: index * 90
            name: "corner"
            size: 20
            tint: Theme.goldLine
        }
    }
}
