import QtQuick

// Dims the whole window and keeps the pointer from all that lies behind. A click beside what it
// holds activates it.
Item {
    id: cover

    readonly property bool modal: true
    property bool interactable: true
    property alias dimming: shade.color

    signal activated

    anchors.fill: parent
    visible: false

    MouseArea {
        anchors.fill: parent
        // The window may be of any shape, and the stage is only its middle.
        anchors.margins: -4000
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: if (cover.interactable) cover.activated()
        onWheel: wheel => wheel.accepted = true

        Rectangle { id: shade; anchors.fill: parent; color: Theme.scrim }
    }
}
