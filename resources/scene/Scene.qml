import QtQuick
import QtQuick.Window
import "kit"
import "screens"

// The whole window: the night, and on it a stage of fixed size that is scaled to fit. The animation
// states "landscape" and "portrait" choose the layout.
Item {
    id: scene

    property string animation: "landscape"

    objectName: "scene"
    anchors.fill: parent
    onAnimationChanged: if (animation) Theme.portrait = animation === "portrait"

    Binding { target: Theme; property: "density"; value: Math.max(0.5, Math.ceil(stage.scale * 4) / 4) }

    Backdrop { objectName: "allbgImage" }

    // Pixels of the display to one unit of the window.
    readonly property real ratio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    // In the middle, but with its corner on a whole pixel of the display, which at a ratio of one
    // and a half may be half a unit of the window: what lies on whole units of the stage, such as
    // the edge of a list that hides what is scrolled beyond it, then lies on whole pixels at least
    // as often as the zoom allows.
    Item {
        id: stage
        x: Math.round((scene.width - width * scale) / 2 * scene.ratio) / scene.ratio
        y: Math.round((scene.height - height * scale) / 2 * scene.ratio) / scene.ratio
        width: Theme.stage.width
        height: Theme.stage.height
        scale: Math.min(scene.width / width, scene.height / height)
        transformOrigin: Item.TopLeft

        Item {
            objectName: "Canvas"
            anchors { fill: parent; topMargin: Theme.inset; bottomMargin: Theme.inset }

            Item {
                objectName: "root"
                anchors.fill: parent

                SystemBar { objectName: "sysbt" }
                PlayerPanel { objectName: "lrect" }
                CompanionColumn { objectName: "crect" }
                Feed { objectName: "rrect" }
            }

            // From back to front.
            Item {
                objectName: "this1"
                anchors.fill: parent

                Creation { objectName: "startgame" }
                People { objectName: "people" }
                Items { objectName: "item" }
                Settings { objectName: "config" }
                Ranking { objectName: "ranking" }
                WorldLog { objectName: "log" }
                BackBar { objectName: "backbt" }

                Info { objectName: "info"; z: 2 }
                InfoLog { objectName: "infolog"; z: 2 }
                InfoBackBar { objectName: "infobackbt"; z: 2 }
                // It steps behind a person panel that was opened from it.
                NamedQuestion { objectName: "yesornowithbt"; z: animation === "behind" ? 1 : 3 }

                Item {
                    anchors.fill: parent
                    z: 4

                    Shop { objectName: "shop" }
                    SignUp { objectName: "signup" }
                    SignIn { objectName: "signin" }
                    GameEnd { objectName: "gameend" }
                    Question { objectName: "yesorno" }
                    Notice { objectName: "enter" }
                    SaveNotice { objectName: "helps1" }
                    Tip { objectName: "helps" }
                    WaitIcon { objectName: "waiticon" }
                }
            }
        }

        LanguageChooser { objectName: "canvas3" }
        Loading { objectName: "canvas4" }
    }

    Fade { objectName: "canvas2" }

    // The diagnostic console, which players never see.
    Item {
        objectName: "Canvas5"
        visible: false

        Label { objectName: "Text" }
    }

    // The type that chronicle lines are measured in.
    Label { objectName: "ruler"; visible: false; size: Theme.lineType }
}
