import QtQuick
import "../kit"

// The strongest on the left and the youngest on the right, a realm to a row.
Page {
    Shelf { objectName: "content"; x: 22; y: 24; width: parent.width - 44; narrowest: width / 2 - spacing }
}
