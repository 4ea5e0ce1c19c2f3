import QtQuick
import "../kit"

// One row of a chronicle line.
Label {
    size: Theme.lineType
    fontSizeMode: Text.FixedSize
}
