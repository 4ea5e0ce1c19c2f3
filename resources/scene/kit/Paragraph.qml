import QtQuick

// Text that wraps to its width.
Label {
    fontSizeMode: Text.FixedSize
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
    lineHeight: 1.15
}
