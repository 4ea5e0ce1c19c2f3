import QtQuick
import "../kit"

Modal {}
