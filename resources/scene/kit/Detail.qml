import QtQuick

// A line of small print.
Label {
    height: 19
    size: Theme.tiny + 1
    tint: Theme.dim
}
