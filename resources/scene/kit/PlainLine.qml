import QtQuick

// An entry of a chronicle that names nobody.
Line {
    Paragraph {
        objectName: "text1"
        x: 8
        y: 8
        width: parent.width - 24
        bottomPadding: 4
        topPadding: 4
        size: Theme.lineType
        lineHeightMode: Text.FixedHeight
        lineHeight: Theme.lineRow
    }
}
