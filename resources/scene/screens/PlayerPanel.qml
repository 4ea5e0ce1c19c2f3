import QtQuick
import "../kit"

// One column in landscape, three side by side in portrait.
ScrollView {
    id: panel

    readonly property rect area: Theme.playerArea
    readonly property int columnWidth: Theme.portrait ? 236 : 256

    // A caption with its value on the right, over a bar.
    component Gauge: Label {
        property alias ink: bar.ink

        width: parent.width
        height: 44
        bottomPadding: 16
        size: Theme.small
        tint: Theme.dim

        Label {
            objectName: "Text"
            x: parent.contentWidth + 4
            width: parent.width - x
            height: 28
            horizontalAlignment: Text.AlignRight
            size: Theme.small
        }
        Bar { id: bar; y: 29; width: parent.width }
    }

    // Something that yang can raise.
    component Upgrade: Clickable {
        property alias icon: drawing.name

        width: parent.width
        height: 42

        Well { anchors.fill: parent; radius: 21 }
        Sheen { radius: 21 }
        Icon { id: drawing; objectName: "icon"; x: 12; y: 11; size: 20; tint: Theme.jade }
        Label { objectName: "Text"; x: 40; width: parent.width - 82; height: parent.height; size: 17 }
        IconButton { objectName: "bt"; x: parent.width - 38; y: 4; width: 34; height: 34; icon: "plus"; iconSize: 16 }
    }

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    contentHeight: height
    visible: false

    Panel {
        objectName: "content"
        width: panel.width
        height: panel.height

        Clickable {
            id: face
            objectName: "face"
            x: Theme.portrait ? 20 : (panel.width - width) / 2
            y: 22
            width: Theme.portrait ? 152 : 172
            height: width + 44

            Portrait { width: parent.width; height: width; lit: face.lit }
            Heading { objectName: "Text"; y: parent.width + 6; width: parent.width; height: 38 }
        }
        Item {
            objectName: "text0"
            x: 20
            y: face.y + face.height
            width: panel.width - 40

            Label {
                objectName: "Text"
                width: parent.width
                height: 22
                horizontalAlignment: Theme.portrait ? Text.AlignLeft : Text.AlignHCenter
                size: Theme.small
                tint: Theme.dim
            }
        }
        Column {
            objectName: "text1"
            x: Theme.portrait ? 186 : 20
            y: Theme.portrait ? 30 : 266
            width: panel.columnWidth
            spacing: Theme.portrait ? 8 : 0

            Rule { width: parent.width; visible: !Theme.portrait }
            Label {
                objectName: "text0"
                width: parent.width
                height: 38
                horizontalAlignment: Theme.portrait ? Text.AlignLeft : Text.AlignHCenter
                tint: Theme.jade
                font.bold: true
            }
            Gauge { objectName: "text1" }
            Gauge { objectName: "text3"; ink: Theme.cinnabar }
            Label {
                property string animation

                objectName: "text2"
                width: parent.width
                height: 38
                leftPadding: 40
                tint: Theme.gold
                onAnimationChanged: if (animation === "tchangecolorr") glow.restart()

                Icon { x: 11; y: 8; name: "yang" }
                ColorAnimation on tint { id: glow; running: false; from: Theme.cinnabar; to: Theme.gold; duration: 2500; easing.type: Easing.InQuart }
            }
        }
        Column {
            x: Theme.portrait ? 436 : 20
            y: Theme.portrait ? 17 : 446
            width: panel.columnWidth
            spacing: 4

            Upgrade { objectName: "text2"; icon: "bolt"; interactable: false }
            Upgrade {
                objectName: "text3"
                icon: "peach"
                interactable: false

                Label {
                    // Her age and her lifespan. Once they meet, the days stand still.
                    readonly property var years: text.split("/").map(Number)

                    objectName: "text0"
                    tint: years[0] >= years[1] ? Theme.cinnabar : Theme.text
                    anchors { right: parent.right; rightMargin: 44 }
                    width: parent.width - 132
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    size: 17
                }
            }
            Upgrade { objectName: "bt0"; icon: "lotus" }
            Upgrade { objectName: "bt1"; icon: "sword" }
            Upgrade { objectName: "bt2"; icon: "cloud" }
        }
    }
}
