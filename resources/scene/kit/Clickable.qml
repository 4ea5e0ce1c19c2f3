import QtQuick

// The base of everything that can be clicked. One that is not interactable still takes the click,
// and the buttons inside it still work.
MouseArea {
    property bool interactable: true
    readonly property bool lit: interactable && pointer.hovered
    readonly property bool down: interactable && containsPress

    signal activated
    signal pushed
    signal letGo

    hoverEnabled: true
    cursorShape: interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: if (interactable) activated()
    onPressed: if (interactable) pushed()
    onReleased: letGo()
    onCanceled: letGo()

    // `containsMouse` would stay set on all entries of a list that appears under the pointer and
    // only then moves them to their places.
    HoverHandler { id: pointer }
}
