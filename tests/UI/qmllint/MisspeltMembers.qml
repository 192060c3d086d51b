// Misspelt members of the typed objects a view is handed; the type check must name each one.
import QtQuick
import Morvane.UI

Item {
    required property ConfigStore configStore
    required property JiggleEngine engine
    required property StatsStore stats

    readonly property bool enabledNow: engine.isEnabeld
    readonly property var settings: configStore.confg
    readonly property var today: stats.todya

    SettingsFrame {
        id: frame
    }
    MotionTabModel {
        id: motion
    }

    readonly property bool countdown: frame.showMenuBarCountdwn
    // A member of the view models' common base.
    readonly property var store: motion.configStor
    readonly property string picked: motion.ranges.titleOff(motion.range)

    signal toggled(bool on)
    onToggled: frame.setAnimateMenuIcn(true)
    onEnabledNowChanged: motion.setHumanise(true)
}
