import QtQuick
import "../kit"

Area {
    area: Theme.sheetBarArea

    Button { objectName: "bt0"; height: parent.height; icon: "back" }
}
