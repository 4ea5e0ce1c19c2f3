import QtQuick
import "../kit"

// The preview, and beside or below it everything that can be chosen.
Modal {
    dimming: "transparent"

    // A caption on its ground.
    component Option: Label {
        property bool wide: true

        width: wide ? parent.width : (parent.width - parent.spacing) / 2
        height: 50
        leftPadding: 16
        tint: Theme.dim

        Well { anchors.fill: parent; z: -1 }
    }

    // Two arrows about a number or a swatch.
    component Stepper: Option {
        id: stepper

        property bool swatch: false

        wide: false

        Row {
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }

            IconButton { objectName: "lbt"; icon: "back"; iconSize: 16 }
            Label {
                objectName: "Text"
                width: 64
                height: 36
                horizontalAlignment: Text.AlignHCenter
                visible: !stepper.swatch
            }
            Item {
                width: 64
                height: 36
                visible: stepper.swatch

                Box {
                    property color tint

                    objectName: "Image"
                    anchors { fill: parent; margins: 5; leftMargin: 12; rightMargin: 12 }
                    radius: 13
                    color: tint
                    border.color: Theme.goldLine
                }
            }
            IconButton { objectName: "rbt"; icon: "next"; iconSize: 16 }
        }
    }

    component HairSlider: Option {
        property alias from: slider.from
        property alias to: slider.to
        property alias track: slider.track

        Slider { id: slider; x: 150; y: 7; width: parent.width - x - 16 }
    }

    Panel {
        objectName: "content"
        anchors.centerIn: parent
        width: Theme.portrait ? 688 : 1120
        height: Theme.portrait ? 1160 : 652

        Heading { objectName: "title"; y: 18; width: parent.width; height: 52; size: 34 }
        Rule { anchors.horizontalCenter: parent.horizontalCenter; y: 72; width: 440 }
        Column {
            x: Theme.portrait ? 24 : 44
            y: 102
            width: Theme.portrait ? 640 : 384
            spacing: Theme.portrait ? 4 : 8

            Portrait { name: "face"; anchors.horizontalCenter: parent.horizontalCenter; width: Theme.portrait ? 340 : 384; height: width }
            Label { objectName: "text0"; width: parent.width; height: 36; horizontalAlignment: Text.AlignHCenter; tint: Theme.gold }
            Detail { objectName: "text1"; width: parent.width; size: Theme.small; horizontalAlignment: Text.AlignHCenter }
        }
        Flow {
            x: Theme.portrait ? 24 : 464
            y: Theme.portrait ? 528 : 102
            width: Theme.portrait ? 640 : 624
            spacing: Theme.portrait ? 10 : 8

            Option {
                objectName: "input0"

                InputField { id: name; x: 150; y: 5; width: 200; height: 40 }
                Detail {
                    objectName: "hint"
                    x: 366
                    width: parent.width - x - 12
                    height: parent.height
                    size: Theme.small
                    // A warning that the name will be cut.
                    tint: name.length > 4 ? Theme.cinnabar : Theme.dim
                }
            }
            Option {
                objectName: "text2"

                Row {
                    x: 150
                    y: 6
                    spacing: 8

                    Button { objectName: "mbt"; width: 64; height: 38 }
                    Label { objectName: "text0"; width: 56; height: 38; tint: Theme.dim }
                    Button { objectName: "dbt"; width: 64; height: 38 }
                    Label { objectName: "text1"; height: 38; tint: Theme.dim }
                }
            }
            Stepper { objectName: "face0" }
            Stepper { objectName: "face1"; swatch: true }
            Stepper { objectName: "face2" }
            Stepper { objectName: "face3"; swatch: true }
            Stepper { objectName: "face4" }
            Stepper { objectName: "face5" }
            Stepper { objectName: "face6" }
            Stepper { objectName: "face8" }
            HairSlider {
                objectName: "face7"
                to: 360
                // The tint turns the hair's own brown backwards through the hues.
                track: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#b9805a" }
                    GradientStop { position: 0.17; color: "#c46c9c" }
                    GradientStop { position: 0.33; color: "#9a7ad6" }
                    GradientStop { position: 0.5; color: "#5a96c4" }
                    GradientStop { position: 0.67; color: "#4aa884" }
                    GradientStop { position: 0.83; color: "#7c9e48" }
                    GradientStop { position: 1; color: "#b9805a" }
                }
            }
            HairSlider {
                objectName: "face9"
                to: 200
                track: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.dim }
                    GradientStop { position: 1; color: Theme.cinnabarDeep }
                }
            }
            HairSlider {
                objectName: "face10"
                from: 20
                to: 200
                track: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.raisedBottom }
                    GradientStop { position: 1; color: Theme.text }
                }
            }
        }
        Button {
            objectName: "enterbt"
            x: Theme.portrait ? (parent.width - width) / 2 : 44
            y: Theme.portrait ? parent.height - 80 : 568
            width: 384
            height: 48
            size: Theme.large
            primary: true
        }
    }
}
