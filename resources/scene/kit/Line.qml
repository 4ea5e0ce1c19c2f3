import QtQuick

// One entry of a chronicle, which is given its height.
Item {
    width: parent ? parent.width : 0

    Rectangle {
        x: 8
        y: parent.height - 5
        width: parent.width - 16
        height: 1.5
        antialiasing: true
        color: Theme.hairline
    }
}
