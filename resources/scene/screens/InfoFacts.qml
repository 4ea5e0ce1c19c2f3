import QtQuick
import "../kit"

// What is known of a person: cultivation, practice with the player, kin and traits.
Column {
    id: facts

    // Without the facts of shared practice, the rest have more room.
    readonly property int rowHeight: (reserve.visible ? 35 : 45) + (Theme.portrait ? 4 : 0)

    component Group: Well {
        default property alias entries: rows.data

        width: parent.width
        height: rows.height + 16

        Flow { id: rows; x: 14; y: 8; width: parent.width - 28 }
    }

    component Fact: Label {
        property alias icon: drawing.name
        property alias ink: drawing.tint
        property real share: 1

        width: Math.floor(parent.width * share)
        height: facts.rowHeight
        leftPadding: 32
        size: 18

        Icon { id: drawing; anchors.verticalCenter: parent.verticalCenter; size: 20; tint: Theme.jade }
    }

    component Kin: Fact {
        default property alias names: links.data

        tint: Theme.dim

        Row { id: links; x: 124; anchors.verticalCenter: parent.verticalCenter; spacing: 24 }
    }

    spacing: 8

    Group {
        Fact { objectName: "text4"; icon: "pagoda"; ink: Theme.gold; tint: Theme.gold; size: Theme.large }
        Fact { objectName: "text5"; icon: "herb" }
        Fact {
            objectName: "text6"
            icon: "lotus"

            // Ends the daily gain in a language whose dates end without a word for the day.
            Label { objectName: "unit"; x: parent.implicitWidth; height: parent.height; size: parent.size }
        }
        Fact { objectName: "text7"; icon: "sword"; share: 0.55 }
        Fact { objectName: "text1"; icon: "peach"; share: 0.45 }
        Fact { objectName: "text9"; icon: "mountains"; share: 0.55 }
        Fact { objectName: "text10"; icon: "bolt"; share: 0.45 }
    }
    Group {
        height: reserve.visible ? 2 * facts.rowHeight + 16 : 0

        Fact { id: reserve; objectName: "text12"; icon: "drop"; ink: Theme.violet; share: 0.55 }
        Fact { objectName: "text8"; icon: "clock"; ink: Theme.violet; share: 0.45 }
        Fact {
            id: draw
            objectName: "text11"
            icon: "knot"
            ink: Theme.violet

            Link { objectName: "bt"; x: draw.implicitWidth + 6; anchors.verticalCenter: parent.verticalCenter; size: 18 }
        }
    }
    Group {
        Kin {
            objectName: "text16"
            icon: "people"

            Link { objectName: "namebt0"; size: 18 }
            Link { objectName: "namebt1"; size: 18 }
        }
        Kin { objectName: "text17"; icon: "scroll"; Link { objectName: "namebt"; size: 18 } }
        Kin { objectName: "text18"; icon: "heart-line"; Link { objectName: "namebt"; size: 18 } }
    }
    Well {
        width: parent.width
        height: Math.max(0, facts.height - y)

        Fact {
            objectName: "group0"
            x: 14
            y: 8
            width: parent.width - 28
            icon: "star"
            tint: Theme.dim

            Label { objectName: "Text"; x: 124; height: parent.height; size: 18 }
            ScrollView {
                objectName: "tags"
                x: 124
                y: (facts.rowHeight - Theme.lineRow * Theme.lineZoom) / 2
                width: parent.width - x + 10
                height: parent.parent.height - y - 12
                contentHeight: traits.height * traits.scale

                Flow {
                    id: traits
                    objectName: "content"
                    width: (parent.width - 10) / scale
                    scale: Theme.lineZoom
                    transformOrigin: Item.TopLeft
                    spacing: 6
                }
            }
        }
    }
}
