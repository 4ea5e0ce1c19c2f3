import QtQuick
import "../kit"

// What the load test copies: a button with a mark that can be hidden.
Button {
    Icon { objectName: "b0"; name: "star" }
}
