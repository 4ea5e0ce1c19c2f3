import QtQuick
import Platform

// A face on a misty ground. Its picture is the object named `name`, which a colour may dim.
Rectangle {
    id: frame

    property alias name: picture.objectName
    property bool lit: false

    radius: width * picture.rounding
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.jadeDeep }
        GradientStop { position: 1; color: Theme.raisedBottom }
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
    Rectangle {
        anchors.fill: parent
        radius: frame.radius
        color: frame.lit ? Theme.hover : "transparent"
        border.color: frame.lit ? Theme.gold : Theme.goldLine
    }
}
