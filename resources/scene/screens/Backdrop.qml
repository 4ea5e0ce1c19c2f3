import QtQuick
import "../kit"

// The painted night. It covers the window whatever its shape.
Item {
    anchors.fill: parent

    Image {
        readonly property real cover: Math.max(parent.width / Theme.stage.width,
                                               parent.height / Theme.stage.height)
        // In steps, so that dragging the window's edge does not paint it anew each time.
        readonly property real detail: Math.max(1, Math.min(3, Math.ceil(cover * 2) / 2))

        anchors.centerIn: parent
        width: Theme.stage.width * cover
        height: Theme.stage.height * cover
        sourceSize: Qt.size(Theme.stage.width * detail, Theme.stage.height * detail)
        source: Theme.portrait ? "image://drawing/bg1.svg" : "image://drawing/bg.svg"
    }
}
