import QtQuick

// A full screen: a panel in the place of the companion column and the feed.
Area {
    area: Theme.pageArea

    Panel { anchors.fill: parent }
}
