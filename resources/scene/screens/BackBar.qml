import QtQuick
import "../kit"

// Takes the system bar's place while a full screen is open.
Area {
    area: Theme.barArea

    Button { objectName: "bt0"; height: parent.height; icon: "back" }
    Heading {
        objectName: "title"
        anchors.centerIn: parent
        width: parent.width - 440
        style: Text.Raised
        styleColor: Theme.night
    }
    Button {
        objectName: "bt1"
        anchors.right: parent.right
        width: 210
        height: parent.height
        icon: "eye"
        visible: false
    }
}
