import QtQuick

// A round button that shows an icon alone.
Clickable {
    id: button

    property alias icon: drawing.name
    property alias ink: drawing.tint
    property alias iconSize: drawing.size
    property bool framed: true

    implicitWidth: 36
    implicitHeight: 36
    opacity: interactable ? 1 : Theme.disabledOpacity

    Box {
        anchors.fill: parent
        visible: button.framed
        radius: height / 2
        color: Theme.raised
        border.color: Theme.goldLine
    }
    Sheen { radius: height / 2 }
    Icon { id: drawing; anchors.centerIn: parent; size: 20 }
}
