import QtQuick

// A Modal with the frame "Image" in its middle, which holds its children.
Modal {
    default property alias entries: frame.data
    readonly property alias frame: frame

    Panel {
        id: frame
        objectName: "Image"
        anchors.centerIn: parent
        width: Theme.dialogWidth
        solid: true
    }
}
