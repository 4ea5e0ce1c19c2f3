import QtQuick

// The head of a list that unfolds, with the label "Text" and the marks of its two states.
Clickable {
    id: tab

    property alias icon: drawing.animation

    width: parent ? parent.width : 0
    height: 52

    Box {
        anchors.fill: parent
        radius: Theme.radius
        border.color: unfolded.visible ? Theme.gold : Theme.jadeLine
        gradient: Gradient {
            GradientStop { position: 0; color: unfolded.visible ? Theme.lacquer : Theme.raised }
            GradientStop { position: 1; color: unfolded.visible ? Theme.lacquerBottom : Theme.raisedBottom }
        }
    }
    Sheen {}
    ChosenIcon { id: drawing; x: 16; y: 12; size: 28 }
    Label { objectName: "Text"; x: 58; width: parent.width / 2; height: parent.height; size: Theme.large }
    Item {
        objectName: "add"
        x: parent.width - 38
        y: 17

        Icon { objectName: "addtext"; name: "plus"; size: 18 }
        Icon { id: unfolded; objectName: "subtext"; name: "minus"; size: 18; visible: false }
    }
}
