import QtQuick
import "../kit"

// A name within a chronicle line.
Link {
    size: Theme.lineType
    height: Theme.lineRow
}
