// Root view of the settings window.
//
// Contract with the hosting code: create it through morvane::createRootView(engine,
// "SettingsView", {...}) with `configStore` (ConfigStore), `engine` (JiggleEngine), `host`
// (an object with `bool isPostingPermitted()` and `requestPostingPermission()`) and, where the
// program has one, `updater` (canCheck, lastCheck, automaticallyChecks, automaticallyDownloads,
// checkNow()) as initial properties; size the window's content to implicitWidth ×
// implicitHeight and follow their changes; call appeared() each time the window comes on screen.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Item {
    id: root

    required property ConfigStore configStore
    required property JiggleEngine engine
    property QtObject host: null
    property QtObject updater: null

    readonly property string tab: viewState.tab
    // Last accepted height of the form.
    property real contentHeight: 520
    readonly property real maxHeight: viewState.maxHeight
    // The tab switcher above the form.
    readonly property real switcherHeight: 14 + tabs.height + 2
    readonly property real formHeight: Math.min(maxHeight - 50, contentHeight)

    implicitWidth: 520
    implicitHeight: switcherHeight + formHeight

    function appeared() {
        viewState.refreshLaunchAtLogin();
        viewState.refreshMaxHeight();
        if (engine && host)
            engine.isTrusted = host.isPostingPermitted();
    }

    SettingsFrame {
        id: viewState
        configStore: root.configStore
        window: root.Window.window
    }

    FocusInView {
        flickable: form
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    PillPicker {
        id: tabs
        objectName: "tabSwitcher"
        x: 20
        y: 14
        width: root.width - 40
        options: viewState.tabs.map(t => t.value)
        selection: viewState.tab
        compact: false
        equalWidths: true
        pillRole: Accessible.PageTab
        title: option => root.tabInfo(option).title
        symbol: option => root.tabInfo(option).symbol
        optionHelp: option => root.tabInfo(option).help
        onSelected: option => viewState.selectTab(option)
    }

    Flickable {
        id: form
        objectName: "form"
        y: root.switcherHeight
        width: root.width
        height: root.formHeight
        contentWidth: width
        contentHeight: content.implicitHeight + 16
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: form.contentHeight > form.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        // Follow the content's height, never inside the layout pass itself.
        onContentHeightChanged: Qt.callLater(root.trackContentHeight)

        Loader {
            id: content
            objectName: "tabView"
            x: 20
            y: 16
            width: root.width - 40
            sourceComponent: viewState.tab === "menuBar" ? menuBarTab
                           : viewState.tab === "automation" ? automationTab
                           : viewState.tab === "about" ? aboutTab
                           : generalTab
        }
    }

    function tabInfo(value) {
        const all = viewState.tabs;
        for (let i = 0; i < all.length; ++i) {
            if (all[i].value === value)
                return all[i];
        }
        return { title: "", symbol: "", help: "" };
    }

    // The first measurement is taken at once, so the window opens at its final size.
    Component.onCompleted: {
        settleLayout(content);
        trackContentHeight();
    }

    function settleLayout(item) {
        for (let i = 0; i < item.children.length; ++i)
            settleLayout(item.children[i]);
        if (typeof item.forceLayout === "function")
            item.forceLayout();
    }

    function trackContentHeight() {
        const accepted = viewState.acceptedHeight(contentHeight, form.contentHeight);
        if (accepted > 0)
            contentHeight = accepted;
    }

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
