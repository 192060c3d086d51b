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

    readonly property string tab: frame.tab
    // Last accepted height of the form.
    property real contentHeight: frame.initialContentHeight
    readonly property real maxHeight: frame.maxHeight
    // The tab switcher above the form.
    readonly property real switcherHeight: 14 + tabs.height + 2
    readonly property real formHeight: Math.min(maxHeight - 50, contentHeight)

    implicitWidth: frame.width
    implicitHeight: switcherHeight + formHeight

    function appeared() {
        viewState.refreshLaunchAtLogin();
        frame.refreshMaxHeight();
        if (engine && host)
            engine.isTrusted = host.isPostingPermitted();
    }

    RootViewFrame {
        id: frame
        objectName: "frame"
        layout: RootViewFrame.Settings
        window: root.Window.window
    }

    SettingsFrame {
        id: viewState
        configStore: root.configStore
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
        options: frame.tabs
        selection: frame.tab
        compact: false
        equalWidths: true
        pillRole: Accessible.PageTab
        title: option => frame.tabTitle(option)
        symbol: option => frame.tabSymbol(option)
        optionHelp: option => frame.tabHelp(option)
        onSelected: option => frame.selectTab(option)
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
            sourceComponent: frame.tab === "menuBar" ? menuBarTab
                           : frame.tab === "automation" ? automationTab
                           : frame.tab === "about" ? aboutTab
                           : generalTab
        }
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
        const accepted = frame.acceptedHeight(contentHeight, form.contentHeight);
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
