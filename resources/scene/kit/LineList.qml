import QtQuick

// The scroll view "rect" of a chronicle, whose "content" takes its lines.
ScrollList {
    objectName: "rect"
    zoom: Theme.lineZoom
    spacing: 0
}
