import QtQuick
import "../kit"

// A form that asks for an address and then for `passwords` passwords. Its link "bt0" stands below.
Dialog {
    id: form

    property int passwords: 1

    frame.height: rows.y + rows.height + 146

    Heading { objectName: "text0"; y: 22; width: parent.width; height: 44 }
    Rule { x: 120; y: 70; width: parent.width - 240 }
    Column {
        id: rows
        x: 108
        y: 92
        spacing: 10

        Repeater {
            model: 1 + form.passwords

            Label {
                required property int index

                objectName: "text" + (index + 1)
                width: 404
                height: 74
                bottomPadding: Theme.control + 2
                size: 17
                tint: Theme.dim

                InputField {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    secret: parent.index > 0
                    hints: secret ? Qt.ImhSensitiveData : Qt.ImhEmailCharactersOnly
                }
            }
        }
    }
    Link { objectName: "bt0"; x: rows.x; y: rows.y + rows.height + 16; size: 17 }
    Answers {}
}
