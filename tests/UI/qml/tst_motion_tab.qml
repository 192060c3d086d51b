import QtQuick
import QtTest
import Morvane.UI

Item {
    id: scene
    width: 400
    height: 800

    Component {
        id: tabComponent
        MotionTab {
            width: 340
            configStore: fixture.configStore
        }
    }

    TestCase {
        name: "MotionTab"
        when: windowShown

        function init() {
            fixture.reset();
        }

        function tab() {
            const view = createTemporaryObject(tabComponent, scene);
            verify(view);
            waitForRendering(view);
            return view;
        }

        function config() {
            return fixture.configStore.config;
        }

        function test_modeTilesSelectAndDimTheRowsThatNeedAMovingPointer() {
            const view = tab();
            const range = findChild(view, "rangeRow"), zone = findChild(view, "zoneRow");
            const humanize = findChild(view, "humanizeRow");
            mouseClick(findChild(view, "modeTile_silent"));
            compare(view.model.mode, "silent");
            for (const row of [range, zone]) {
                verify(!row.enabled);
                compare(row.opacity, 0.45);
            }
            verify(humanize.enabled);
            compare(humanize.opacity, 1);
            verify(findChild(view, "idleRow").enabled);
            // A dimmed row ignores clicks.
            mouseClick(findChild(view, "rangePicker"), 5, 5);
            compare(view.model.range, "medium");

            mouseClick(findChild(view, "modeTile_natural"));
            compare(view.model.mode, "natural");
            compare(range.opacity, 1);
            verify(zone.enabled);
        }

        function test_steppersWriteTheirField_data() {
            return [
                { tag: "idle delay up", stepper: "idleStepper", button: "plus", field: "idleDelay", expected: 120 },
                { tag: "idle delay down", stepper: "idleStepper", button: "minus", field: "idleDelay", expected: 30 },
                { tag: "interval down", stepper: "intervalStepper", button: "minus", field: "interval", expected: 30 },
                { tag: "clicks up", stepper: "clickStepper", button: "plus", field: "clickCount", expected: 1 },
            ];
        }

        function test_steppersWriteTheirField(data) {
            const view = tab();
            mouseClick(findChild(findChild(view, data.stepper), data.button));
            compare(config()[data.field], data.expected);
        }

        function test_storedIdleDelayOutsideTheOptionsIsShownAndStepped() {
            fixture.setConfigValue("idleDelay", 45);
            const view = tab();
            const stepper = findChild(view, "idleStepper");
            compare(stepper.text, view.model.seconds(45));
            mouseClick(findChild(stepper, "minus"));
            compare(config().idleDelay, 30);
        }

        function test_pickersWriteTheirField_data() {
            return [
                { tag: "radius", picker: "rangePicker", pill: "pill2", read: m => m.range, expected: "full" },
                { tag: "scroll", picker: "scrollPicker", pill: "pill3", read: m => m.scroll, expected: "alternate" },
            ];
        }

        function test_pickersWriteTheirField(data) {
            const view = tab();
            const picker = findChild(view, data.picker);
            tryVerify(() => findChild(picker, data.pill).width > 0);
            mouseClick(findChild(picker, data.pill));
            compare(data.read(view.model), data.expected);
            // The selection's capsule sits under the clicked pill.
            const capsule = findChild(picker, "capsule");
            verify(capsule.visible);
            tryCompare(capsule, "x", findChild(picker, data.pill).x);
        }

        function test_pickersShowTheStoredChoiceFromTheStart() {
            const view = tab();
            for (const name of ["rangePicker", "scrollPicker", "buttonPicker"])
                verify(findChild(findChild(view, name), "capsule").visible, name);
        }

        function test_mouseButtonPickerFollowsTheClickCount() {
            const view = tab();
            const row = findChild(view, "buttonRow");
            const stepper = findChild(view, "clickStepper");
            const warning = findChild(view, "clickWarning");
            verify(!row.enabled);
            compare(row.opacity, 0.45);
            verify(!warning.visible);
            mouseClick(findChild(findChild(view, "buttonPicker"), "pill0"));
            compare(view.model.clickButton, "right");   // dimmed: nothing written

            mouseClick(findChild(stepper, "plus"));
            verify(row.enabled);
            compare(row.opacity, 1);
            verify(warning.visible);
            mouseClick(findChild(findChild(view, "buttonPicker"), "pill0"));
            compare(view.model.clickButton, "left");

            // The stepper stops at both ends.
            for (let i = 0; i < 6; ++i)
                mouseClick(findChild(stepper, "plus"));
            compare(config().clickCount, 5);
            for (let i = 0; i < 6; ++i)
                mouseClick(findChild(stepper, "minus"));
            compare(config().clickCount, 0);
            verify(!warning.visible);
        }

        function test_scrollPickerNamesOnlyOff() {
            const view = tab();
            const modes = view.model.scrollModes;
            compare(modes.values.map(v => modes.showsTitleOf(v)), [true, false, false, false]);
            compare(modes.values.map(v => modes.symbolOf(v).length > 0), [false, true, true, true]);
        }

        function test_switchesWriteTheirField() {
            const view = tab();
            mouseClick(findChild(view, "humanizeSwitch"));
            compare(config().humanize, false);
            mouseClick(findChild(view, "humanizeSwitch"));
            compare(config().humanize, true);
        }

        function test_keyMenuShowsTheStoredKey() {
            fixture.setConfigValue("keyPressEnabled", true);
            fixture.setConfigValue("keyPress", 4);   // f18
            const view = tab();
            const menu = findChild(view, "keyMenu");
            compare(menu.currentText, view.model.keys.titles[4]);
            verify(menu.width > 40);
        }

        function test_keyMenuListIsThemedAndFitsEveryName() {
            fixture.setConfigValue("keyPressEnabled", true);
            const view = tab();
            const menu = findChild(view, "keyMenu");
            menu.popup.open();
            tryCompare(menu.popup, "opened", true);
            const list = menu.popup.contentItem;
            compare(list.count, view.model.keys.count);
            verify(menu.popup.width >= menu.width);
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain);
                list.forceLayout();
                const entry = list.itemAtIndex(i);
                verify(entry, "entry " + i);
                compare(entry.font.family, menu.font.family);
                compare(entry.font.pixelSize, menu.font.pixelSize);
                // The whole name fits inside the entry: nothing is cut.
                verify(entry.contentItem.implicitWidth <= entry.availableWidth,
                       view.model.keys.titles[i] + ": " + entry.contentItem.implicitWidth + " > " + entry.availableWidth);
            }
            menu.popup.close();
        }

        function test_keyMenuAppearsWithTheSwitchAndKeepsTheKey() {
            const view = tab();
            const menu = findChild(view, "keyMenu");
            verify(!menu.visible);
            mouseClick(findChild(view, "keySwitch"));
            verify(config().keyPressEnabled);
            verify(menu.visible);
            compare(menu.currentText, view.model.keys.titles[0]);
            menu.activated(4);
            compare(view.model.keyPress, "f18");
            compare(menu.currentIndex, 4);

            mouseClick(findChild(view, "keySwitch"));
            verify(!config().keyPressEnabled);
            verify(!menu.visible);
            compare(view.model.keyPress, "f18");
        }
    }
}
