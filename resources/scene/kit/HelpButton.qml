import QtQuick

IconButton {
    objectName: "helpbt"
    icon: "help"
    ink: Theme.dim
    iconSize: 22
    framed: false
}
