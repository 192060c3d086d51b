// Root view of the tray popover.
//
// Contract with the hosting code:
// - Create it through morvane::createRootView(engine, "PopoverView", {...}) with these objects
//   as initial properties: `configStore` (ConfigStore), `engine` (JiggleEngine), `stats`
//   (StatsStore) and `host`, an object with these invokables:
//     closePopover()             closes the popover
//     showSettings()             opens the settings window (closing the popover first)
//     quit()                     quits the program (the usual quit path, statistics saved)
//     bool isPostingPermitted()  whether synthetic input may be posted now
//     requestPostingPermission() asks the desktop for that permission (and shows where the
//                                user grants it, where the desktop has such a place)
// - The view reports its preferred size as implicitWidth × implicitHeight (fixed width, a
//   height that follows the content up to a limit from the screen). Size the window to it
//   and follow its changes.
// - Call appeared() each time the popover comes on screen: the view then writes the current
//   permission into engine.isTrusted.
import QtQuick
import QtQuick.Controls.Basic

Item {
    id: root

    property QtObject configStore: null
    property QtObject engine: null
    property QtObject stats: null
    property QtObject host: null

    // Last measured content height; the first showing uses it until a measurement arrives.
    property real contentHeight: 640
    readonly property real maxHeight: 776

    implicitWidth: 368
    implicitHeight: Math.min(maxHeight, contentHeight)

    function appeared() {
    }

    Rectangle {
        anchors.fill: parent
        color: palette.window
    }
}
