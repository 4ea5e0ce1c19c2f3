import QtQuick

// A progress bar: the `value` of its "Image" is the filled share.
Box {
    id: bar

    property color ink: Theme.jade

    objectName: "bar"
    implicitHeight: 6
    radius: height / 2
    color: Theme.well
    border.color: Theme.hairline

    Box {
        property real value: 0

        objectName: "Image"
        width: bar.width * value
        height: bar.height
        radius: bar.radius
        color: bar.ink
    }
}
