// Root view of the tray popover.
//
// Contract with the hosting code:
// - Create it through morvane::createRootView(engine, "PopoverView", {...}) with these objects
//   as initial properties: `configStore` (ConfigStore), `engine` (JiggleEngine), `stats`
//   (StatsStore) and `host` (ViewHost), which the views' module adds itself.
// - The view reports its preferred size as implicitWidth × implicitHeight (fixed width, a
//   height that follows the content up to a limit from the screen). Size the window to it
//   and follow its changes.
// - Call appeared() each time the popover comes on screen: the view then writes the current
//   permission into engine.isTrusted.
import QtQuick
import Morvane.UI

RootView {
    id: root

    required property ConfigStore configStore
    required property JiggleEngine engine
    required property StatsStore stats
    required property ViewHost host

    readonly property var config: configStore ? configStore.config : null
    readonly property bool trusted: !!engine && engine.isTrusted
    readonly property bool enabledNow: !!engine && engine.isEnabled
    readonly property bool showsStatusCard: trusted || enabledNow
    readonly property bool showsBanner: !!engine && !trusted

    layout: RootViewFrame.Popover
    outlined: true
    fadesTabs: true

    // Keys reach the view before anything in it has the focus: Escape closes the popover.
    focus: true
    Keys.onEscapePressed: if (host) host.closePopover()

    function appeared() {
        if (engine && host)
            engine.isTrusted = host.isPostingPermitted();
        frame.refreshMaxHeight();
        hero.model.refresh();
    }

    header: [
        HeaderBar {
            config: root.config
            host: root.host
        },
        HeroCard {
            id: hero
            objectName: "statusCard"
            visible: root.showsStatusCard
            // Countdowns and the orb run only while the popover's window is shown.
            live: visible && root.visible && !!root.Window.window && root.Window.window.visible
            engine: root.engine
            stats: root.stats
        },
        PermissionBanner {
            objectName: "permissionBanner"
            visible: root.showsBanner
            host: root.host
            onRecheckRequested: if (root.engine && root.host) root.engine.isTrusted = root.host.isPostingPermitted()
        }
    ]

    tabViews: ({ motion: motionTab, schedule: scheduleTab, rules: rulesTab, stats: statsTab })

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
