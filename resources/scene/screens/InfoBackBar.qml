import QtQuick
import "../kit"

Area {}
