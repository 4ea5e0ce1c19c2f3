import QtQuick
import "../kit"

// The rows scroll above the three commands.
Page {
    // A caption, with its controls on the right.
    component Setting: Label {
        default property alias controls: buttons.data
        property bool wide: false
        property alias framed: ground.visible

        width: wide ? parent.width : parent.entryWidth
        height: 56
        leftPadding: 18

        Well { id: ground; anchors.fill: parent; z: -1 }
        Row { id: buttons; anchors { right: parent.right; rightMargin: 9 } y: 9; spacing: 6 }
    }

    component Switch: Setting {
        property bool explained: false
        property int buttonWidth: 76

        HelpButton { y: 1; visible: explained }
        Choice { objectName: "bt0"; width: buttonWidth }
        Choice { objectName: "bt1"; width: buttonWidth }
    }

    // A caption over small print, and a link.
    component Contact: Label {
        default property alias lines: smallPrint.data

        width: parent.width
        height: smallPrint.y + smallPrint.height + 12
        leftPadding: 18
        topPadding: 12
        verticalAlignment: Text.AlignTop

        Well { anchors.fill: parent; z: -1 }
        Link { objectName: "textbt"; anchors { right: parent.right; rightMargin: 18 } y: 10; size: Theme.small }
        Column { id: smallPrint; x: 18; y: 40; width: parent.width - 36 }
    }

    component Note: Paragraph { width: parent.width; size: Theme.tiny + 1; tint: Theme.dim }

    Item {
        objectName: "content"
        anchors { fill: parent; margins: 22 }

        ScrollView {
            id: view
            width: parent.width + 10
            height: parent.height - 68
            contentHeight: rows.height

            Shelf {
                id: rows
                width: view.innerWidth

                Switch { objectName: "text0" }
                Switch { objectName: "text5" }
                Switch { objectName: "text6"; explained: true }
                Switch { objectName: "text13"; explained: true }
                Switch { objectName: "text14"; buttonWidth: 118 }
                Setting {
                    objectName: "text8"

                    Button { objectName: "bt"; width: 158; height: 38 }
                }
                Well { id: fullScreenGround; objectName: "bg3"; width: parent.width; height: 56 }
                Setting {
                    objectName: "text7"
                    wide: true

                    Repeater {
                        model: 4

                        Choice { required property int index; objectName: "bt" + index; width: 110 }
                    }
                }
                Setting {
                    id: account
                    objectName: "text10"
                    wide: true
                    height: 80
                    bottomPadding: 24

                    Button { objectName: "bt0"; width: 150; height: 38 }
                    Button { objectName: "bt2"; width: 170; height: 38; ink: Theme.cinnabar }
                    Button { objectName: "bt1"; width: 150; height: 38 }
                    Detail { objectName: "text0"; parent: account; x: 18; y: 52; width: account.width - 36; elide: Text.ElideRight }
                }
                Contact { objectName: "text11"; Note { objectName: "text0" } }
                Contact {
                    objectName: "text12"

                    Note { objectName: "text0" }
                    Note { objectName: "text1" }
                }
                Setting {
                    objectName: "text2"
                    wide: true

                    Repeater {
                        model: 3

                        Link { required property int index; objectName: "text" + index; y: 6; width: implicitWidth + 9; size: Theme.small }
                    }
                }
                Setting {
                    objectName: "text4"
                    wide: true

                    Label { objectName: "text0"; height: 38; rightPadding: 9; tint: Theme.dim }
                }
                Well {
                    width: parent.width
                    height: 64

                    Note { objectName: "text9"; x: 18; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 190 }
                    Button { objectName: "bt"; x: parent.width - width - 9; y: 13; width: 150; height: 38 }
                }
            }
            // Laid on its ground, which is shown and hidden with it.
            Switch { objectName: "text3"; y: fullScreenGround.y; width: rows.width; framed: false }
        }
        Rule { y: parent.height - 62; width: parent.width }
        Row {
            id: commands

            readonly property real buttonWidth: (parent.width - 2 * spacing) / 3

            anchors.bottom: parent.bottom
            spacing: Theme.gap

            Button { objectName: "savebt"; width: commands.buttonWidth; icon: "brush"; primary: true }
            Button { objectName: "restartbt"; width: commands.buttonWidth; icon: "lotus" }
            Button { objectName: "quitbt"; width: commands.buttonWidth; icon: "gate" }
        }
    }
}
