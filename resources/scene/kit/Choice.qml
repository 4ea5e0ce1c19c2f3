import QtQuick

// One of a row of alternatives: chosen in the animation state "Normal", and not in "Disabled".
Button {
    property string animation: "Disabled"

    primary: animation === "Normal"
    ink: primary ? Theme.inkOnGold : Theme.dim
    implicitWidth: 104
    implicitHeight: 38
}
