// Root view of the settings window.
//
// Contract with the hosting code: create it through morvane::createRootView(engine,
// "SettingsView", {...}) with `configStore` (ConfigStore), `engine` (JiggleEngine) and `host`
// as initial properties; size the window's content to implicitWidth × implicitHeight and
// follow their changes; call appeared() each time the window comes on screen.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Item {
    id: root

    property QtObject configStore: null
    property QtObject engine: null
    property QtObject host: null

    // Last accepted height of the form.
    property real contentHeight: 520
    readonly property real maxHeight: 1000
    // The tab switcher above the form.
    readonly property real switcherHeight: 58

    implicitWidth: 520
    implicitHeight: switcherHeight + Math.min(maxHeight - 50, contentHeight)

    function appeared() {
    }

    Rectangle {
        anchors.fill: parent
        color: palette.window
    }
}
