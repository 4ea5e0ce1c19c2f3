import QtQuick

// A darker ground within a panel, for a row or a group.
Box {
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.hairline
}
