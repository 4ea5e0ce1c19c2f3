import QtQuick
import QtQuick.Templates as T

// Scrolls up and down by wheel, drag or its thin bar. Give it a `contentHeight`, and keep its
// content within `innerWidth`.
Flickable {
    id: view

    readonly property real innerWidth: width - 10

    clip: true
    contentWidth: width
    pixelAligned: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    WheelHandler {
        onWheel: event => {
            const end = Math.max(0, view.contentHeight - view.height)
            view.contentY = Math.max(0, Math.min(end, view.contentY - event.angleDelta.y * 0.75))
        }
    }

    T.ScrollBar.vertical: T.ScrollBar {
        id: bar
        width: 10
        leftPadding: 5
        rightPadding: 1
        minimumSize: 0.06
        hoverEnabled: true
        visible: view.contentHeight > view.height + 1
        // Its rounded thumb, at an end, would reach a little beyond a view that does not clip.
        clip: true
        contentItem: Box {
            radius: 2
            color: bar.hovered || bar.pressed ? Theme.gold : Theme.goldLine
        }
    }
}
