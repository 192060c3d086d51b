import QtQuick
import QtTest
import Morvane.UI

Item {
    id: scene
    width: 600
    height: 900

    // Both layouts over two plain tabs whose heights a test sets; nothing else in the frame.
    Component {
        id: viewComponent
        RootView {
            id: view
            property real shortHeight: 100
            property real tallHeight: 300
            readonly property string firstTab: frame.tabs[0]
            readonly property string secondTab: frame.tabs[1]
            width: implicitWidth
            height: implicitHeight
            tabViews: {
                const views = {};
                views[frame.tabs[0]] = shortTab;
                views[frame.tabs[1]] = tallTab;
                return views;
            }
            Component {
                id: shortTab
                Rectangle { objectName: "shortTab"; implicitHeight: view.shortHeight }
            }
            Component {
                id: tallTab
                Rectangle { objectName: "tallTab"; implicitHeight: view.tallHeight }
            }
        }
    }

    TestCase {
        name: "RootView"
        when: windowShown

        function layouts() {
            return [
                { tag: "popover", layout: RootViewFrame.Popover, switcherScrolls: true, reserve: 0, fades: true },
                { tag: "settings", layout: RootViewFrame.Settings, switcherScrolls: false, reserve: 50, fades: false },
            ];
        }

        // The view under test; the stored tab goes back to the first one after each test, as the
        // other view tests expect of a fresh popover and settings window.
        property var current: null

        function cleanup() {
            if (current)
                current.frame.selectTab(current.firstTab);
            current = null;
        }

        function make(data) {
            const view = createTemporaryObject(viewComponent, scene, {
                layout: data.layout, switcherScrolls: data.switcherScrolls,
                switcherReserve: data.reserve, fadesTabs: data.fades });
            verify(view);
            current = view;
            view.frame.selectTab(view.firstTab);
            tryVerify(() => findChild(view, "shortTab") !== null && findChild(view, "tabView").opacity === 1);
            return view;
        }

        function test_switcherShowsThePickedTab_data() { return layouts(); }
        function test_switcherShowsThePickedTab(data) {
            const view = make(data);
            const switcher = findChild(view, "tabSwitcher");
            mouseClick(findChild(switcher, "pill1"));
            compare(view.tab, view.secondTab);
            tryVerify(() => findChild(view, "tallTab") !== null && findChild(view, "shortTab") === null);
            tryCompare(findChild(view, "tabView"), "opacity", 1);
        }

        function test_heightFollowsTheTabUpToTheLimit_data() { return layouts(); }
        function test_heightFollowsTheTabUpToTheLimit(data) {
            const view = make(data);
            // Measured: well below the layout's first guess.
            tryVerify(() => view.contentHeight > 100 && view.contentHeight < 300);
            const first = view.implicitHeight;
            view.frame.selectTab(view.secondTab);
            tryCompare(view, "implicitHeight", first + 200);
            // Taller than the screen allows: the scrolled area stops at the limit, less what the
            // switcher above it keeps free.
            view.tallHeight = 5000;
            tryCompare(view, "implicitHeight", view.switcherHeight + view.maxHeight - data.reserve);
            verify(findChild(view, "scroller").interactive);
        }

        function test_switcherScrollsOnlyWhereItBelongsToTheContent_data() { return layouts(); }
        function test_switcherScrollsOnlyWhereItBelongsToTheContent(data) {
            const view = make(data);
            view.frame.selectTab(view.secondTab);
            view.tallHeight = 5000;
            const switcher = findChild(view, "tabSwitcher");
            const scroller = findChild(view, "scroller");
            tryVerify(() => scroller.interactive);
            const before = switcher.mapToItem(view, 0, 0).y;
            scroller.contentY = 100;
            const after = switcher.mapToItem(view, 0, 0).y;
            compare(after, data.switcherScrolls ? before - 100 : before);
            verify(data.switcherScrolls || scroller.y >= before + switcher.height,
                   "the scrolled area starts below the switcher");
        }
    }
}
