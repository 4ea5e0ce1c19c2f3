import QtQuick
import "../kit"

// The person panel: who it is, what is known of them, and what can be done. The gift list covers
// the second and third, so that the heart stays in sight.
Modal {
    dimming: Theme.faded(Theme.night, 0.93)

    // The panel's own bar row hides the bar of the screen beneath, whose buttons would run into the
    // date, and a little around it, so that not even the edge of a button shows.
    Rectangle {
        x: Theme.barArea.x - 4
        y: Theme.barArea.y - 4
        width: Theme.barArea.width + 8
        height: Theme.barArea.height + 8
        color: Theme.night
    }
    Area {
        id: sheet

        readonly property rect facts: Theme.portrait ? Qt.rect(24, 300, 640, 632) : Qt.rect(328, 24, 588, 580)

        area: Theme.sheetArea
        visible: true

        Panel {
            objectName: "content"
            anchors.fill: parent
            solid: true

            Label {
                objectName: "datetext"
                anchors { right: parent.right; rightMargin: 6 }
                y: Theme.sheetBarArea.y - sheet.y
                height: Theme.sheetBarArea.height
                tint: Theme.dim
            }
            InfoIdentity { x: 24; y: 28 }
            Item {
                x: sheet.facts.x
                y: sheet.facts.y
                width: sheet.facts.width
                height: sheet.facts.height
                opacity: gifts.visible ? 0 : 1
                enabled: !gifts.visible

                InfoFacts { width: parent.width; height: parent.height - 60 }
                Row {
                    id: actions

                    readonly property real buttonWidth: (parent.width - 3 * spacing) / 4

                    anchors.bottom: parent.bottom
                    spacing: 8

                    Button { objectName: "historybt"; width: actions.buttonWidth; height: 48; icon: "scroll" }
                    Button { objectName: "giftbt"; width: actions.buttonWidth; height: 48; icon: "gift" }
                    Button { objectName: "visitbt"; width: actions.buttonWidth; height: 48; icon: "gate" }
                    Button { objectName: "attackbt"; width: actions.buttonWidth; height: 48; icon: "sword"; ink: Theme.cinnabar }
                }
            }
        }
        ScrollList {
            id: gifts
            objectName: "gift"
            x: sheet.facts.x
            y: sheet.facts.y
            width: sheet.facts.width + 10
            height: sheet.facts.height
            spacing: 6
            visible: false
        }
    }
}
