import QtQuick

// What the cards of persons, the sword soul and the pet share. Their own labels go in five rows to
// the right of the portrait.
Card {
    id: card

    property string companion
    property int heartY: 13
    readonly property int textLeft: 122
    readonly property int textWidth: width - textLeft - 12

    function row(index: int): int {
        return 38 + index * 19
    }

    height: doing.visible ? 160 : 124
    summary: `${companion} · ${doing.text}`

    Icon {
        objectName: "heart"
        x: parent.width - 62
        y: card.heartY
        name: "heart"
        size: 20

        Icon { name: "heart-line"; size: parent.size; tint: Theme.goldLine }
    }
    Label { objectName: "text0"; x: parent.width - 39; y: card.heartY - 3; width: 32; height: 26; size: Theme.small }

    Box {
        id: yang

        property string animation

        objectName: "yang"
        x: 6
        y: 94
        z: 1
        width: amount.implicitWidth + 32
        height: 24
        radius: 12
        color: Theme.gold
        onAnimationChanged: if (animation === "yang") flare.restart()

        Icon { x: 4; y: 3; name: "yang"; size: 18; tint: Theme.inkOnGold }
        Label { id: amount; objectName: "Text"; x: 24; height: parent.height; size: Theme.tiny; font.bold: true; tint: Theme.inkOnGold }
        NumberAnimation on scale { id: flare; running: false; from: 1.8; to: 1; duration: 500 }
    }

    Label {
        id: doing
        objectName: "act"
        x: 14
        y: 120
        width: parent.width - 28
        height: 32
        rightPadding: width * 0.55
        size: Theme.small
        tint: Theme.gold
        visible: false

        Bar { x: parent.width * 0.47; y: 13; width: parent.width - x - 34; ink: Theme.gold }
        HelpButton { x: parent.width - 28; y: -2 }
    }
}
