import QtQuick
import "../kit"

Dialog {}
