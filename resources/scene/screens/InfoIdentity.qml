import QtQuick
import "../kit"

// A person's portrait, with the name, the standing and the feelings below or beside it.
Item {
    // A value that explains itself when clicked.
    component Feeling: Item {
        id: feeling

        property color tint: Theme.gold
        property string icon

        width: 88
        height: 40

        Clickable {
            objectName: "bt"
            anchors.fill: parent

            Well { anchors.fill: parent; radius: 20; border.color: Theme.jadeLine }
            Sheen { radius: 20 }
            Icon { x: 12; y: 9; name: feeling.icon; tint: feeling.tint }
            Label { objectName: "Text"; x: 36; width: 44; height: parent.height; horizontalAlignment: Text.AlignHCenter }
        }
    }

    // How things stand with the person. They share one place under the name.
    component Marker: Label {
        y: 132
        width: parent.width
        height: 40
        horizontalAlignment: Text.AlignHCenter
        tint: Theme.dim

        Well { anchors.fill: parent; z: -1; border.color: Theme.faded(parent.tint, 0.5) }
    }

    // The same, where a rare drug can help.
    component Remedy: Marker {
        leftPadding: 8
        rightPadding: 130
        tint: Theme.cinnabar

        Button { objectName: "bt"; x: parent.width - width; width: 124; height: parent.height; size: 17; primary: true }
    }

    Portrait { name: "face"; x: Theme.portrait ? 4 : 8; width: Theme.portrait ? 252 : 264; height: width }
    Item {
        x: Theme.portrait ? 320 : 0
        y: Theme.portrait ? 0 : 280
        width: 280

        Item {
            id: title

            // A caption and the name, with an em space between them. A heading needs no caption.
            property string text

            objectName: "text0"
            width: parent.width

            Heading { width: parent.width; height: 44; text: title.text.split("\u2003").pop(); font.letterSpacing: 0 }
            Remedy { objectName: "text0" }
            Marker { objectName: "text1"; tint: Theme.gold }
            Remedy { objectName: "text2" }
            Marker { objectName: "text3"; tint: Theme.cinnabar }
            Marker { objectName: "text4" }
            Clickable {
                id: pin

                // The colour of a star that is not given is faint, which would read as disabled.
                readonly property bool starred: star.tint.a === 1

                objectName: "starbt"
                y: 132
                width: parent.width
                height: 40

                Box {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: pin.starred ? Theme.lacquer : Theme.raised
                    border.color: pin.starred ? Theme.gold : Theme.goldLine
                }
                Sheen {}
                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Icon { id: star; objectName: "Image"; name: "star" }
                    Label { objectName: "Text"; height: 22; color: pin.starred ? tint : Theme.text }
                }
            }
        }
        Column {
            y: 46

            Label { objectName: "text2"; width: 280; height: 28; horizontalAlignment: Text.AlignHCenter }
            Detail { objectName: "text3"; width: 280; height: 23; size: Theme.small; horizontalAlignment: Text.AlignHCenter }
            Detail { objectName: "text19"; width: 280; height: 23; size: Theme.small; horizontalAlignment: Text.AlignHCenter }
        }
        Rule { y: Theme.portrait ? 186 : 205; width: parent.width }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.portrait ? 210 : 252
            spacing: 8

            Feeling {
                objectName: "heart"
                icon: "heart"

                Icon { x: 12; y: 9; name: "heart-line"; tint: Theme.goldLine }
            }
            Feeling { objectName: "handcuffs"; icon: "knot"; tint: Theme.violet }
            Feeling { objectName: "yang"; icon: "yang" }
        }
    }
}
