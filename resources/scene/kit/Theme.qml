pragma Singleton
import QtQuick

// Every colour, size and typeface of the game, and where its areas lie in each layout.
QtObject {
    // Set by the scene.
    property bool portrait: false
    property real density: 1

    readonly property color night: "#071418"
    readonly property color scrim: "#b8040d10"
    readonly property color panelTop: "#ea11323a"
    readonly property color panelBottom: "#e0091d24"
    readonly property color sheetTop: "#143941"
    readonly property color sheetBottom: "#0a1f26"
    readonly property color lacquer: "#62292a"
    readonly property color lacquerBottom: "#2e1a20"
    readonly property color mist: "#4d8386"
    readonly property color well: "#66040f13"
    readonly property color raised: "#1d4a50"
    readonly property color raisedBottom: "#143940"
    readonly property color hover: "#1cc8ffec"
    readonly property color press: "#48000000"

    readonly property color gold: "#e2c588"
    readonly property color goldDeep: "#b08f50"
    readonly property color goldLine: "#73d9bc7c"
    readonly property color jade: "#86dfc0"
    readonly property color jadeDeep: "#2f8874"
    readonly property color jadeLine: "#4086dfc0"
    readonly property color hairline: "#1c9fe0cf"
    readonly property color cinnabar: "#ee8672"
    readonly property color cinnabarDeep: "#a23d31"
    readonly property color violet: "#bda6f0"

    readonly property color text: "#ece8da"
    readonly property color dim: "#b0c7c1"
    readonly property color inkOnGold: "#20190c"
    readonly property real disabledOpacity: 0.4

    readonly property string typeface: "LXGW WenKai"
    readonly property int tiny: 14
    readonly property int small: 16
    readonly property int body: 19
    readonly property int large: 22
    readonly property int heading: 27
    readonly property int banner: 60

    // Chronicle lines are laid out in rows of 40 and then drawn smaller.
    readonly property int lineType: 27
    readonly property int lineRow: 40
    readonly property real lineZoom: 0.68

    readonly property int gap: 12
    readonly property int margin: 16
    readonly property int radius: 8
    readonly property int control: 44
    readonly property int dialogWidth: 620
    readonly property int quick: 110

    readonly property size stage: portrait ? Qt.size(720, 1280) : Qt.size(1280, 720)
    readonly property int inset: portrait ? 100 : 0
    readonly property rect playerArea: portrait ? Qt.rect(16, 0, 688, 260) : Qt.rect(16, 16, 296, 688)
    readonly property rect barArea: portrait ? Qt.rect(16, 1028, 688, 52) : Qt.rect(324, 16, 940, 48)
    readonly property rect columnArea: portrait ? Qt.rect(16, 272, 698, 332) : Qt.rect(324, 76, 394, 628)
    readonly property rect feedArea: portrait ? Qt.rect(16, 616, 688, 400) : Qt.rect(722, 76, 542, 628)
    // What the column and the feed leave to a full screen.
    readonly property rect pageArea: portrait ? Qt.rect(16, 272, 688, 744) : Qt.rect(324, 76, 940, 628)
    // The person panel and its back bar, which lie over all of that.
    readonly property rect sheetArea: portrait ? Qt.rect(16, 60, 688, 956) : Qt.rect(170, 76, 940, 628)
    readonly property rect sheetBarArea: portrait ? barArea : Qt.rect(170, 16, 940, 48)

    function faded(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha)
    }
}
