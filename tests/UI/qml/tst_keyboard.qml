import QtQuick
import QtTest
import Morvane.UI

// The input components from the keyboard alone, and the dials from the wheel.
Item {
    id: scene
    width: 400
    height: 300

    // Each control writes its value back, as its owner would.
    Component {
        id: brandSwitch
        BrandSwitch {
            onToggled: on => isOn = on
        }
    }
    Component {
        id: picker
        PillPicker {
            width: 300
            options: ["a", "b", "c"]
            selection: "b"
            equalWidths: true
            onSelected: option => selection = option
        }
    }
    Component {
        id: countStepper
        CountStepper {
            value: 1
            from: 0
            to: 2
            onEdited: v => value = v
        }
    }
    Component {
        id: optionStepper
        OptionStepper {
            value: 30
            options: [15, 30, 60]
            onEdited: v => value = v
        }
    }
    Component {
        id: dial
        TimeDial {
            minutes: 17 * 60 + 30
            minuteStep: 1
            onEdited: m => minutes = m
        }
    }
    Component {
        id: dayPills
        DayPills {
            width: 300
            days: [2]
            onEdited: d => days = d
        }
    }

    Component {
        id: statsTab
        StatsTab {
            width: 340
            stats: fixture.stats
        }
    }

    TestCase {
        name: "Keyboard"
        when: windowShown

        // Other tests' windows on the same display may take the keyboard; take it back.
        function init() {
            if (!scene.Window.active) {
                scene.Window.window.requestActivate();
                tryVerify(() => scene.Window.active, 5000);
            }
        }

        function focused(component, properties) {
            const control = createTemporaryObject(component, scene, properties || {});
            verify(control);
            waitForRendering(control);
            control.forceActiveFocus(Qt.TabFocusReason);
            verify(control.activeFocus);
            return control;
        }

        function test_spaceAndReturnFlipTheSwitch_data() {
            return [{ tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return },
                    { tag: "enter", key: Qt.Key_Enter }];
        }

        function test_spaceAndReturnFlipTheSwitch(data) {
            const control = focused(brandSwitch);
            keyClick(data.key);
            compare(control.isOn, true);
            keyClick(data.key);
            compare(control.isOn, false);
        }

        function test_disabledSwitchIsNoStop() {
            const control = createTemporaryObject(brandSwitch, scene, { enabled: false });
            verify(!control.activeFocusOnTab);
        }

        // Arrows move the selection and stop at the ends.
        function test_arrowsMoveThePills_data() {
            return [
                { tag: "right", keys: [Qt.Key_Right], expected: "c" },
                { tag: "left", keys: [Qt.Key_Left], expected: "a" },
                { tag: "right stops at the end", keys: [Qt.Key_Right, Qt.Key_Right], expected: "c" },
                { tag: "left stops at the start", keys: [Qt.Key_Left, Qt.Key_Left], expected: "a" },
            ];
        }

        function test_arrowsMoveThePills(data) {
            const control = focused(picker);
            data.keys.forEach(k => keyClick(k));
            compare(control.selection, data.expected);
        }

        function test_arrowsStepTheSteppersWithinTheirBounds_data() {
            return [
                { tag: "count up", component: countStepper, keys: [Qt.Key_Up], expected: 2 },
                { tag: "count right", component: countStepper, keys: [Qt.Key_Right], expected: 2 },
                { tag: "count up stops at the top", component: countStepper, keys: [Qt.Key_Up, Qt.Key_Up], expected: 2 },
                { tag: "count down stops at the bottom", component: countStepper,
                  keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Left], expected: 0 },
                { tag: "option up", component: optionStepper, keys: [Qt.Key_Up], expected: 60 },
                { tag: "option down", component: optionStepper, keys: [Qt.Key_Down], expected: 15 },
                { tag: "option down stops", component: optionStepper, keys: [Qt.Key_Down, Qt.Key_Down], expected: 15 },
            ];
        }

        function test_arrowsStepTheSteppersWithinTheirBounds(data) {
            const control = focused(data.component);
            data.keys.forEach(k => keyClick(k));
            compare(control.value, data.expected);
        }

        // From 17:30 with a minute step of 1.
        function test_dialFromTheKeyboard_data() {
            return [
                { tag: "up steps the hour", keys: [Qt.Key_Up], expected: "18:30" },
                { tag: "down steps the hour", keys: [Qt.Key_Down], expected: "16:30" },
                { tag: "right, then up steps the minute", keys: [Qt.Key_Right, Qt.Key_Up], expected: "17:31" },
                { tag: "page up: a quarter hour", keys: [Qt.Key_PageUp], expected: "17:45" },
                { tag: "page up twice carries into the hour", keys: [Qt.Key_PageUp, Qt.Key_PageUp], expected: "18:00" },
                { tag: "page down", keys: [Qt.Key_PageDown], expected: "17:15" },
                { tag: "typed 1845", keys: [Qt.Key_1, Qt.Key_8, Qt.Key_4, Qt.Key_5], expected: "18:45" },
                { tag: "typed 7 then 05", keys: [Qt.Key_7, Qt.Key_0, Qt.Key_5], expected: "07:05" },
                { tag: "typed minute only", keys: [Qt.Key_Right, Qt.Key_4, Qt.Key_2], expected: "17:42" },
                { tag: "typed 2 then 5 starts again", keys: [Qt.Key_2, Qt.Key_5], expected: "05:30" },
            ];
        }

        function test_dialFromTheKeyboard(data) {
            const control = focused(dial);
            data.keys.forEach(k => keyClick(k));
            compare(control.value, data.expected);
        }

        function test_dialTakesTheWheel_data() {
            return [
                { tag: "hours up", segment: "hours", delta: 120, expected: "18:30" },
                { tag: "hours down", segment: "hours", delta: -120, expected: "16:30" },
                { tag: "minutes up", segment: "minutes", delta: 120, expected: "17:31" },
                { tag: "half a notch does nothing", segment: "minutes", delta: 60, expected: "17:30" },
            ];
        }

        function test_dialTakesTheWheel(data) {
            const control = createTemporaryObject(dial, scene);
            waitForRendering(control);
            const segment = findChild(control, data.segment);
            mouseWheel(segment, segment.width / 2, segment.height / 2, 0, data.delta);
            compare(control.value, data.expected);
        }

        // The question comes up from the keyboard and Escape takes it away, deleting nothing.
        function test_escapeClosesTheResetQuestion() {
            fixture.reset();
            fixture.recordMoves(3);
            const view = createTemporaryObject(statsTab, scene);
            waitForRendering(view);
            findChild(view, "resetHistory").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            const dialog = findChild(view, "confirmReset");
            tryVerify(() => dialog.opened);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !dialog.visible);
            verify(fixture.stats.today.moves > 0);
        }

        function test_dayPillsAreStopsThatSpaceToggles() {
            const control = createTemporaryObject(dayPills, scene);
            waitForRendering(control);
            const monday = findChild(control, "day2");
            verify(monday.activeFocusOnTab);
            monday.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            compare(control.days.length, 0);
            keyClick(Qt.Key_Return);
            compare(Array.from(control.days), [2]);
        }
    }
}
