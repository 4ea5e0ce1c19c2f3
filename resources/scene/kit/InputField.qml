import QtQuick

// One line of typed text. The object "InputField" is the text itself.
Well {
    id: field

    property bool secret: false
    property alias hints: input.inputMethodHints
    readonly property alias length: input.length

    implicitHeight: Theme.control
    border.color: input.activeFocus ? Theme.gold : Theme.jadeLine

    TextInput {
        id: input
        objectName: "InputField"
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.typeface
        font.pixelSize: Theme.body
        color: Theme.text
        selectionColor: Theme.jadeDeep
        selectByMouse: true
        activeFocusOnTab: true
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        // A hidden field would go on taking keys and blinking.
        onVisibleChanged: if (!visible) focus = false

        HoverHandler { cursorShape: Qt.IBeamCursor }
    }
}
