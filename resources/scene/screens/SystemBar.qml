import QtQuick
import "../kit"

Area {
    id: bar

    component Tab: Button {
        width: Theme.portrait ? (bar.width + 8) / (ranking.visible ? 4 : 3) - 8 : 150
        height: bar.height
    }

    area: Theme.barArea

    // Upright, the name stands above the player panel.
    Heading {
        objectName: "title"
        x: Theme.portrait ? (bar.width - width) / 2 : 6
        y: Theme.portrait ? -bar.y - 72 : 0
        height: bar.height
        size: 32
        font.letterSpacing: 3
        style: Text.Raised
        styleColor: Theme.night
    }
    Row {
        anchors.right: parent.right
        spacing: 8

        Tab { objectName: "bt0"; icon: "people" }
        Tab { objectName: "bt1"; icon: "gourd" }
        Tab { id: ranking; objectName: "bt3"; icon: "pagoda" }
        Tab { objectName: "bt2"; icon: "settings" }
    }
}
