import QtQuick

// A button with the label "Text" and perhaps an icon. `primary` marks the main action of a screen.
Clickable {
    id: button

    property bool primary: false
    property color ink: primary ? Theme.inkOnGold : Theme.text
    property string icon
    property alias size: caption.size
    property alias text: caption.text
    readonly property real iconRoom: icon ? size + 12 : 0

    implicitWidth: 140
    implicitHeight: Theme.control
    opacity: interactable ? 1 : Theme.disabledOpacity

    Box {
        anchors.fill: parent
        radius: Theme.radius
        border.color: button.primary ? Theme.gold : Theme.goldLine
        gradient: Gradient {
            GradientStop { position: 0; color: button.primary ? Theme.gold : Theme.raised }
            GradientStop { position: 1; color: button.primary ? Theme.goldDeep : Theme.raisedBottom }
        }
    }
    Sheen {}
    Icon {
        x: caption.x + (caption.width - caption.contentWidth) / 2 - button.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        name: button.icon
        size: caption.size + 4
        tint: button.primary ? Theme.inkOnGold : Theme.gold
    }
    Label {
        id: caption
        objectName: "Text"
        x: 8 + button.iconRoom
        width: parent.width - x - 8
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        tint: button.ink
        font.bold: button.primary
    }
}
