import QtQuick
import QtQuick.Templates as T

// Give it `from` and `to`, and perhaps a gradient for its `track`.
T.Slider {
    id: slider

    property alias track: groove.gradient

    objectName: "Slider"
    implicitWidth: 200
    implicitHeight: 36
    hoverEnabled: true

    background: Box {
        id: groove
        y: (slider.height - height) / 2
        width: slider.width
        height: 8
        radius: 4
        color: Theme.jadeDeep
    }
    handle: Box {
        objectName: "knob"
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 22
        height: 22
        radius: 11
        color: slider.pressed || slider.hovered ? Theme.text : Theme.gold
        border.color: Theme.night
        border.width: 2
    }
}
