import QtQuick
import "../kit"

Page {}
