import QtQuick

// One line of text, which shrinks rather than overflow a width that it was given.
Text {
    property color tint: Theme.text
    property int size: Theme.body

    color: tint
    font.family: Theme.typeface
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.StyledText
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.max(11, Math.round(size * 0.6))
}
