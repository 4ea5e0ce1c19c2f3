import QtQuick
import "../kit"

Page {
    LineList { anchors { fill: parent; margins: 20; leftMargin: 26; rightMargin: 14; bottomMargin: 82 } }
    Pager {}
}
