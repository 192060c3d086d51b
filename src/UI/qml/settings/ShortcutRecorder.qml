// Records a new global hot key: a click starts listening (the hot key is released meanwhile),
// the next combination with command, control or option is stored, Escape or a second click
// cancels. Leaving the screen stops it, so the hot key is always registered again.
import QtQuick
import QtQuick.Window
import Morvane.UI

Pressable {
    id: recorder

    required property ConfigStore configStore
    property bool hotKeyEnabled: false
    readonly property bool recording: state.recording
    readonly property string display: configStore ? configStore.config.hotKey.display : ""
    // The spoken name; a row names the recorder beside it with its own title.
    property string label

    focusRadius: 10
    help: qsTr("Klicken und die neue Tastenkombination drücken. Escape bricht ab.")
    Accessible.name: label
    Accessible.description: shown.text
    onActivated: state.click()

    // A stored key name of any length is cut with an ellipsis beyond this.
    property real maximumWidth: 220

    implicitWidth: Math.min(maximumWidth, Math.max(110, shown.implicitWidth + 20))
    implicitHeight: shown.implicitHeight + 10

    ShortcutRecording {
        id: state
        configStore: recorder.configStore
        hotKeyEnabled: recorder.hotKeyEnabled
    }

    function stop() { state.stop(); }

    onVisibleChanged: if (!visible) state.stop()
    Component.onDestruction: state.stop()
    Connections {
        target: recorder.Window.window
        function onVisibleChanged() {
            if (!recorder.Window.window.visible)
                state.stop();
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: state.recording ? Theme.withAlpha(Theme.mint, 0.2) : Theme.trackFill
        border.color: state.recording ? Theme.mint : Theme.cardStroke
        border.width: 1
    }

    Text {
        id: shown
        objectName: "label"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, recorder.width - 20)
        elide: Text.ElideRight
        text: state.recording ? qsTr("Tasten drücken …") : recorder.display
        font.family: Theme.roundedFamily
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: Theme.primary
    }
}
