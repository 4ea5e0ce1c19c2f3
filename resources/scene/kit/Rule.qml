import QtQuick

// A gold line that fades at both ends, with a lozenge in its middle.
Item {
    implicitHeight: 10

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faded(Theme.gold, 0) }
            GradientStop { position: 0.5; color: Theme.faded(Theme.gold, 0.7) }
            GradientStop { position: 1; color: Theme.faded(Theme.gold, 0) }
        }
    }
    Icon { anchors.centerIn: parent; name: "lozenge"; size: 11 }
}
