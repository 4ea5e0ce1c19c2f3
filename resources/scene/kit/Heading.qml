import QtQuick

Label {
    size: Theme.heading
    tint: Theme.gold
    font.bold: true
    font.letterSpacing: 1
    horizontalAlignment: Text.AlignHCenter
}
