// Root view of the settings window.
//
// Contract with the hosting code: create it through morvane::createRootView(engine,
// "SettingsView", {...}) with `configStore` (ConfigStore), `engine` (JiggleEngine), `host`
// (ViewHost, added by the views' module) and, where the
// program has one, `updater` (Updater) as initial properties; size the window's content to implicitWidth ×
// implicitHeight and follow their changes; call appeared() each time the window comes on screen.
import QtQuick
import Morvane.UI

RootView {
    id: root

    required property ConfigStore configStore
    required property JiggleEngine engine
    required property ViewHost host
    property Updater updater: null

    layout: RootViewFrame.Settings
    switcherScrolls: false
    compactSwitcher: false
    measuresAtOnce: true
    inset: 20
    topInset: 16
    bottomInset: 0
    switcherReserve: 50

    function appeared() {
        viewState.refreshLaunchAtLogin();
        frame.refreshMaxHeight();
        if (engine && host)
            engine.isTrusted = host.isPostingPermitted();
    }

    SettingsFrame {
        id: viewState
        configStore: root.configStore
    }

    tabViews: ({ general: generalTab, menuBar: menuBarTab, automation: automationTab, about: aboutTab })

    Component {
        id: generalTab
        GeneralTab {
            configStore: root.configStore
            engine: root.engine
            host: root.host
            frame: viewState
        }
    }
    Component {
        id: menuBarTab
        MenuBarTab {
            frame: viewState
        }
    }
    Component {
        id: automationTab
        AutomationTab {
            frame: viewState
        }
    }
    Component {
        id: aboutTab
        AboutTab {
            updater: root.updater
            frame: viewState
        }
    }
}
