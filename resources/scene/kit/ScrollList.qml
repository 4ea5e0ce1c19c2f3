import QtQuick

// A scroll view whose "content" stacks its children.
ScrollView {
    id: list

    default property alias entries: content.data
    property alias spacing: content.spacing
    property real zoom: 1
    readonly property bool empty: content.children.length === 0

    contentHeight: content.height * zoom

    Column {
        id: content

        readonly property rect inView: Qt.rect(0, list.contentY, width, list.height)

        objectName: "content"
        width: list.innerWidth / list.zoom
        scale: list.zoom
        transformOrigin: Item.TopLeft
        spacing: 8
    }
}
