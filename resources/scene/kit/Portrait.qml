import QtQuick
import Platform

// A face before a pale moon. Its picture is the object named `name`, which a colour may dim.
Box {
    id: frame

    property alias name: picture.objectName
    property bool lit: false

    radius: width * picture.rounding
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.mist }
        GradientStop { position: 1; color: Theme.raisedBottom }
    }

    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.07
        width: parent.width * 0.78
        height: width
        radius: width / 2
        color: Theme.faded(Theme.text, 0.13)
    }
    Picture {
        id: picture

        property color tint: "white"

        objectName: "Image"
        anchors.fill: parent
        rounding: 0.07
        density: Theme.density
        opacity: tint.a
    }
    Box {
        anchors.fill: parent
        radius: frame.radius
        color: frame.lit ? Theme.hover : "transparent"
        border.color: frame.lit ? Theme.gold : Theme.goldLine
    }
}
