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
import Morvane.UI

Item {
    id: root

    required property ConfigStore configStore
    required property JiggleEngine engine
    required property StatsStore stats
    property QtObject host: null

    readonly property var config: configStore ? configStore.config : null
    readonly property bool trusted: !!engine && engine.isTrusted
    readonly property bool enabledNow: !!engine && engine.isEnabled
    readonly property bool showsStatusCard: trusted || enabledNow
    readonly property bool showsBanner: !!engine && !trusted
    readonly property string tab: frame.tab

    // Last measured content height; the first showing uses it until a measurement arrives.
    property real contentHeight: frame.initialContentHeight
    readonly property real maxHeight: frame.maxHeight

    implicitWidth: frame.width
    implicitHeight: Math.min(maxHeight, contentHeight)

    // Keys reach the view before anything in it has the focus: Escape closes the popover.
    focus: true
    Keys.onEscapePressed: if (host) host.closePopover()

    function appeared() {
        if (engine && host)
            engine.isTrusted = host.isPostingPermitted();
        frame.refreshMaxHeight();
        hero.model.refresh();
    }

    RootViewFrame {
        id: frame
        objectName: "frame"
        layout: RootViewFrame.Popover
        window: root.Window.window
    }

    FocusInView {
        flickable: scroller
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        border.color: Theme.cardStroke
        border.width: 1
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 28
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        // Follow the content's height, rounded up, never inside the layout pass itself.
        onContentHeightChanged: Qt.callLater(root.trackContentHeight)

        Column {
            id: content
            x: 14
            y: 14
            width: frame.width - 28
            spacing: 12

            HeaderBar {
                config: root.config
                host: root.host
            }

            HeroCard {
                id: hero
                objectName: "statusCard"
                visible: root.showsStatusCard
                // Countdowns and the orb run only while the popover's window is shown.
                live: visible && root.visible && !!root.Window.window && root.Window.window.visible
                engine: root.engine
                stats: root.stats
            }

            PermissionBanner {
                objectName: "permissionBanner"
                visible: root.showsBanner
                host: root.host
                onRecheckRequested: if (root.engine && root.host) root.engine.isTrusted = root.host.isPostingPermitted()
            }

            PillPicker {
                id: tabs
                objectName: "tabSwitcher"
                options: frame.tabs
                selection: frame.tab
                compact: false
                equalWidths: false
                title: option => frame.tabTitle(option)
                symbol: option => frame.tabSymbol(option)
                showsTitle: option => option === frame.tab
                pillRole: Accessible.PageTab
                optionHelp: option => frame.tabHelp(option)
                onSelected: option => frame.selectTab(option)
            }

            Loader {
                id: tabView
                objectName: "tabView"
                // The tab on screen; it follows the selection once the old tab has faded out.
                property string shownTab
                Component.onCompleted: shownTab = frame.tab
                width: parent.width
                sourceComponent: shownTab === "" ? null
                               : shownTab === "schedule" ? scheduleTab
                               : shownTab === "rules" ? rulesTab
                               : shownTab === "stats" ? statsTab
                               : motionTab

                Connections {
                    target: frame
                    function onTabChanged() { switchTab.restart(); }
                }

                SequentialAnimation {
                    id: switchTab
                    NumberAnimation { target: tabView; property: "opacity"; to: 0; duration: 110 }
                    ScriptAction { script: tabView.shownTab = frame.tab }
                    NumberAnimation { target: tabView; property: "opacity"; to: 1; duration: 160 }
                }
            }
        }
    }

    function trackContentHeight() {
        const accepted = frame.acceptedHeight(contentHeight, scroller.contentHeight);
        if (accepted > 0)
            contentHeight = accepted;
    }

    Component {
        id: motionTab
        MotionTab {
            configStore: root.configStore
        }
    }
    Component {
        id: scheduleTab
        ScheduleTab {
            configStore: root.configStore
            engine: root.engine
        }
    }
    Component {
        id: rulesTab
        RulesTab {
            configStore: root.configStore
            engine: root.engine
        }
    }
    Component {
        id: statsTab
        StatsTab {
            stats: root.stats
        }
    }
}
