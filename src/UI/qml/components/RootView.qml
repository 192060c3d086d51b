// The frame of a root view (the popover, the settings window): the tab switcher, the selected
// tab in a scrolled area, and a preferred size that follows the content up to the height limit
// of the window's screen. The view's tabs, sizes and stored tab come from its layout.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Item {
    id: view

    property alias layout: state.layout
    readonly property RootViewFrame frame: state
    readonly property string tab: state.tab
    // The view of each tab, by raw value.
    property var tabViews: ({})
    // Shown above the tab switcher and scrolled with the tab.
    property alias header: headerColumn.data
    // Whether the switcher scrolls with the tab, or stays above the scrolled area.
    property bool switcherScrolls: true
    // Pills of their own widths with only the selected one titled, or equal pills all titled.
    property bool compactSwitcher: true
    // A new tab fades in after the old one faded out.
    property bool fadesTabs: false
    // Takes the first measurement at once, so the window opens at its final size.
    property bool measuresAtOnce: false
    property bool outlined: false
    // The scrolled content's distance from the sides and from the top; and from the bottom.
    property real inset: 14
    property real topInset: inset
    property real bottomInset: inset
    // Kept free of the height limit for a switcher that stays above the scrolled area.
    property real switcherReserve: 0

    // Last accepted height of the scrolled area; the first showing uses the layout's until a
    // measurement arrives.
    property real contentHeight: state.initialContentHeight
    readonly property real maxHeight: state.maxHeight
    readonly property real switcherHeight: switcherScrolls ? 0 : 14 + switcher.height + 2
    readonly property real scrolledHeight: Math.min(maxHeight - switcherReserve, contentHeight)

    implicitWidth: state.width
    implicitHeight: switcherHeight + scrolledHeight

    RootViewFrame {
        id: state
        objectName: "frame"
        window: view.Window.window
    }

    FocusInView {
        flickable: scroller
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        border.color: Theme.cardStroke
        border.width: view.outlined ? 1 : 0
    }

    PillPicker {
        id: switcher
        objectName: "tabSwitcher"
        parent: view.switcherScrolls ? switcherSlot : view
        x: view.switcherScrolls ? 0 : view.inset
        y: view.switcherScrolls ? 0 : 14
        width: parent.width - 2 * x
        options: state.tabs
        selection: state.tab
        compact: false
        equalWidths: !view.compactSwitcher
        title: option => state.tabTitle(option)
        symbol: option => state.tabSymbol(option)
        showsTitle: option => !view.compactSwitcher || option === state.tab
        pillRole: Accessible.PageTab
        optionHelp: option => state.tabHelp(option)
        onSelected: option => state.selectTab(option)
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        y: view.switcherHeight
        width: view.width
        height: view.switcherScrolls ? view.height : view.scrolledHeight
        contentWidth: width
        contentHeight: content.implicitHeight + view.topInset + view.bottomInset
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        // Follow the content's height, never inside the layout pass itself.
        onContentHeightChanged: Qt.callLater(view.trackContentHeight)

        Column {
            id: content
            x: view.inset
            y: view.topInset
            width: view.width - 2 * view.inset
            spacing: 12

            Column {
                id: headerColumn
                width: parent.width
                spacing: 12
                visible: children.length > 0
            }

            Item {
                id: switcherSlot
                visible: view.switcherScrolls
                width: parent.width
                height: switcher.height
            }

            Loader {
                id: tabView
                objectName: "tabView"
                // The tab on screen; with fades it follows the selection once the old tab faded out.
                property string shownTab
                Component.onCompleted: shownTab = state.tab
                width: parent.width
                sourceComponent: view.tabViews[view.fadesTabs ? shownTab : state.tab] ?? null

                Connections {
                    target: state
                    function onTabChanged() {
                        if (view.fadesTabs)
                            switchTab.restart();
                        else
                            tabView.shownTab = state.tab;
                    }
                }

                SequentialAnimation {
                    id: switchTab
                    NumberAnimation { target: tabView; property: "opacity"; to: 0; duration: 110 }
                    ScriptAction { script: tabView.shownTab = state.tab }
                    NumberAnimation { target: tabView; property: "opacity"; to: 1; duration: 160 }
                }
            }
        }
    }

    Component.onCompleted: {
        if (!measuresAtOnce)
            return;
        settleLayout(content);
        trackContentHeight();
    }

    function settleLayout(item) {
        for (let i = 0; i < item.children.length; ++i)
            settleLayout(item.children[i]);
        if (typeof item.forceLayout === "function")
            item.forceLayout();
    }

    // Takes the content's height as laid out now; also called by the program, which lays the
    // view out before it shows the window.
    function trackContentHeight() {
        const accepted = state.acceptedHeight(contentHeight, scroller.contentHeight);
        if (accepted > 0)
            contentHeight = accepted;
    }
}
