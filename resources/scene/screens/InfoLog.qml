import QtQuick
import "../kit"

// A person's history, which covers the person panel.
Modal {
    dimming: "transparent"

    Area {
        area: Theme.sheetArea
        visible: true

        Panel { anchors.fill: parent; solid: true }
        Item {
            objectName: "line"
            y: 16
            width: parent.width

            Heading { objectName: "title"; width: parent.width; height: 44 }
            Rule { x: 120; y: 46; width: parent.width - 240 }
        }
        LineList { anchors { fill: parent; topMargin: 78; leftMargin: 26; rightMargin: 14; bottomMargin: 82 } }
        Pager {}
    }
}
