import QtQuick
import QtTest
import Morvane.UI

Item {
    id: scene
    width: 420
    height: 300

    Component {
        id: countComponent
        CountStepper {
            property int written: value
            from: 1
            to: 5
            onEdited: v => { written = v; value = v; }
        }
    }

    Component {
        id: optionComponent
        OptionStepper {
            options: [15, 30, 60, 120, 300, 600, 900]
            format: v => v + " s"
            onEdited: v => value = v
        }
    }

    Component {
        id: dialComponent
        TimeDial {
            minuteStep: 5
            onEdited: m => minutes = m
        }
    }

    Component {
        id: pillsComponent
        DayPills {
            width: 300
            onEdited: d => days = d
        }
    }

    Component {
        id: timelineComponent
        DayTimeline {
            width: 288
        }
    }

    TestCase {
        name: "Inputs"
        when: windowShown

        // The brand segments drawn on a 288-point bar (12 points an hour), as [x, width].
        function test_timelineDrawsTheWindow_data() {
            return [
                { tag: "working day", start: 9 * 60, end: 17 * 60, drawn: [[108, 96]] },
                { tag: "over midnight", start: 22 * 60, end: 6 * 60, drawn: [[264, 24], [0, 72]] },
                { tag: "ends at midnight", start: 22 * 60, end: 0, drawn: [[264, 24], [0, 6]] },
                { tag: "one minute", start: 600, end: 601, drawn: [[120, 6]] },
                { tag: "whole day", start: 480, end: 480, drawn: [[0, 288]] },
            ];
        }

        function test_timelineDrawsTheWindow(data) {
            const timeline = createTemporaryObject(timelineComponent, scene,
                                                   { start: data.start, end: data.end });
            const bar = findChild(timeline, "bar");
            const drawn = Array.from(bar.children).filter(child => child.objectName === "segment")
                .map(segment => [Math.round(segment.x), Math.round(segment.width)]);
            compare(drawn, data.drawn);
        }

        function test_countStepperStopsAtItsBounds() {
            const stepper = createTemporaryObject(countComponent, scene, { value: 1 });
            const minus = findChild(stepper, "minus"), plus = findChild(stepper, "plus");
            mouseClick(minus);
            compare(stepper.value, 1);
            mouseClick(plus);
            mouseClick(plus);
            compare(stepper.value, 3);
            stepper.value = 5;
            mouseClick(plus);
            compare(stepper.value, 5);
            mouseClick(minus);
            compare(stepper.value, 4);
        }

        function test_optionStepperFromAValueBetweenOptions_data() {
            return [
                { tag: "45 down", value: 45, button: "minus", expected: 30 },
                { tag: "45 up", value: 45, button: "plus", expected: 120 },
                { tag: "900 up is disabled", value: 900, button: "plus", expected: 900 },
                { tag: "900 down", value: 900, button: "minus", expected: 600 },
                { tag: "1000 down is disabled", value: 1000, button: "minus", expected: 1000 },
                { tag: "1000 up", value: 1000, button: "plus", expected: 30 },
            ];
        }

        function test_optionStepperFromAValueBetweenOptions(data) {
            const stepper = createTemporaryObject(optionComponent, scene, { value: data.value });
            compare(stepper.text, data.value + " s");
            mouseClick(findChild(stepper, data.button));
            compare(stepper.value, data.expected);
        }

        function test_timeDialWrapsEachSegment_data() {
            return [
                { tag: "minute up at 23:55", minutes: 23 * 60 + 55, segment: "minutes", arrow: "up", expected: 23 * 60 },
                { tag: "hour up at 23:55", minutes: 23 * 60 + 55, segment: "hours", arrow: "up", expected: 55 },
                { tag: "minute down at 00:00", minutes: 0, segment: "minutes", arrow: "down", expected: 55 },
                { tag: "minute down at 07:57", minutes: 7 * 60 + 57, segment: "minutes", arrow: "down", expected: 7 * 60 + 55 },
            ];
        }

        function test_timeDialWrapsEachSegment(data) {
            const dial = createTemporaryObject(dialComponent, scene, { minutes: data.minutes });
            mouseClick(findChild(findChild(dial, data.segment), data.arrow));
            compare(dial.minutes, data.expected);
        }

        function test_dayPillsToggleOneDayEach() {
            const pills = createTemporaryObject(pillsComponent, scene, { days: [2, 3, 4, 5, 6] });
            mouseClick(findChild(pills, "day3"));
            compare(pills.days.slice().sort(), [2, 4, 5, 6]);
            mouseClick(findChild(pills, "day1"));
            compare(pills.days.slice().sort(), [1, 2, 4, 5, 6]);
            for (const day of [1, 2, 4, 5, 6])
                mouseClick(findChild(pills, "day" + day));
            compare(pills.days.length, 0);
        }

        function test_dayPillsFollowTheLocale() {
            const pills = createTemporaryObject(pillsComponent, scene, { days: [] });
            const first = Qt.locale().firstDayOfWeek;   // 0 is Sunday
            compare(pills.week[0].weekday, first === 0 ? 1 : first + 1);
            compare(pills.week.length, 7);
        }
    }
}
