import QtQuick
import QtTest
import Morvane.UI

Item {
    id: scene
    width: 400
    height: 800

    Component {
        id: scheduleComponent
        ScheduleTab {
            width: 340
            configStore: fixture.configStore
            engine: fixture.engine
        }
    }
    Component {
        id: rulesComponent
        RulesTab {
            width: 340
            configStore: fixture.configStore
            engine: fixture.engine
        }
    }
    Component {
        id: statsComponent
        StatsTab {
            width: 340
            stats: fixture.stats
        }
    }
    RulesTabModel {
        id: watched
        configStore: fixture.configStore
    }
    StatsTabModel {
        id: history
        stats: fixture.stats
    }

    function config() {
        return fixture.configStore.config;
    }

    function sorted(list) {
        return Array.from(list).sort();
    }

    TestCase {
        name: "ScheduleTab"
        when: windowShown

        function init() {
            fixture.reset();
        }

        function tab() {
            const view = createTemporaryObject(scheduleComponent, scene);
            verify(view);
            return view;
        }

        function test_bodiesAreDimmedAndInertWhileTheirSwitchIsOff_data() {
            return [
                { tag: "schedule", header: "scheduleHeader", body: "scheduleBody", field: "scheduleEnabled" },
                { tag: "auto-stop", header: "autoStopHeader", body: "autoStopBody", field: "autoStopEnabled" },
            ];
        }

        function test_bodiesAreDimmedAndInertWhileTheirSwitchIsOff(data) {
            const view = tab();
            const body = findChild(view, data.body);
            compare(config()[data.field], false);
            compare(body.enabled, false);
            compare(body.opacity, 0.45);
            mouseClick(findChild(findChild(view, data.header), "switch"));
            compare(config()[data.field], true);
            compare(body.enabled, true);
            compare(body.opacity, 1);
            mouseClick(findChild(findChild(view, data.header), "switch"));
            compare(config()[data.field], false);
        }

        function test_dimmedDaysIgnoreClicks() {
            const view = tab();
            const before = sorted(config().scheduleDays);
            mouseClick(findChild(findChild(view, "days"), "day1"));
            compare(sorted(config().scheduleDays), before);
            fixture.setConfigValue("scheduleEnabled", true);
            mouseClick(findChild(findChild(view, "days"), "day1"));
            compare(sorted(config().scheduleDays), [1, 2, 3, 4, 5, 6]);
        }

        function test_presetsLightUpAndReplaceTheDays() {
            fixture.setConfigValue("scheduleEnabled", true);
            const view = tab();
            const workdays = findChild(view, "workdays"), everyDay = findChild(view, "everyDay");
            verify(workdays.active);
            verify(!everyDay.active);
            mouseClick(everyDay);
            compare(sorted(config().scheduleDays), [1, 2, 3, 4, 5, 6, 7]);
            verify(everyDay.active);
            verify(!workdays.active);
            mouseClick(findChild(findChild(view, "days"), "day7"));
            verify(!everyDay.active);
            verify(!workdays.active);
            mouseClick(workdays);
            compare(sorted(config().scheduleDays), [2, 3, 4, 5, 6]);
        }

        function test_dialsWriteTheWindowAndTheHintFollows() {
            fixture.setConfigValue("scheduleEnabled", true);
            const view = tab();
            const hint = findChild(view, "windowHint");
            verify(!hint.visible);
            // 18:00 back to 09:00, one hour at a time on the "to" dial.
            const toHours = findChild(findChild(findChild(view, "to"), "dial"), "hours");
            for (let i = 0; i < 9; ++i)
                mouseClick(findChild(toHours, "down"));
            compare(config().scheduleEnd.hour, 9);
            compare(hint.text, "Ganztägig");
            mouseClick(findChild(toHours, "down"));
            compare(config().scheduleEnd.hour, 8);
            compare(hint.text, "Über Mitternacht");
            const fromMinutes = findChild(findChild(findChild(view, "from"), "dial"), "minutes");
            mouseClick(findChild(fromMinutes, "up"));
            compare(config().scheduleStart.minute, 5);
        }

        function test_modeSwapsTheDialBetweenTheTwoFields() {
            fixture.setConfigValue("autoStopEnabled", true);
            const view = tab();
            const dial = findChild(view, "autoStopDial");
            const summary = findChild(view, "summary");
            compare(dial.minutes, 18 * 60);
            compare(summary.text, "Stoppt um 18:00");
            mouseClick(findChild(findChild(view, "autoStopMode"), "pill1"));
            compare(config().autoStopMode, 1);
            compare(dial.minutes, 120);
            verify(summary.text.startsWith("Stoppt nach\n"));
            mouseClick(findChild(findChild(dial, "hours"), "down"));
            mouseClick(findChild(findChild(dial, "hours"), "down"));
            compare(config().autoStopAfter.hour, 0);
            compare(summary.text, "Dauer wählen");
            compare(config().autoStopAt.hour, 18);
        }

        function test_summaryTurnsIntoTheSessionsStopWhileRunning() {
            fixture.setConfigValue("autoStopEnabled", true);
            fixture.setConfigValue("autoStopMode", 1);
            const view = tab();
            const summary = findChild(view, "summary");
            verify(summary.text.startsWith("Stoppt nach\n"));
            fixture.engine.startWithoutLimit();
            verify(summary.text.startsWith("Stoppt um "));
            fixture.engine.stop();
            verify(summary.text.startsWith("Stoppt nach\n"));
        }
    }

    TestCase {
        name: "RulesTab"
        when: windowShown

        function init() {
            fixture.reset();
        }

        function tab() {
            const view = createTemporaryObject(rulesComponent, scene);
            verify(view);
            return view;
        }

        function test_appBodyIsDimmedAndInertWhileTheRuleIsOff() {
            const view = tab();
            const body = findChild(view, "appBody");
            compare(body.opacity, 0.45);
            compare(body.enabled, false);
            mouseClick(findChild(findChild(view, "condition"), "pill1"));
            compare(config().appRuleCondition, 0);
            mouseClick(findChild(findChild(view, "appHeader"), "switch"));
            verify(config().appRuleEnabled);
            compare(body.opacity, 1);
            mouseClick(findChild(findChild(view, "condition"), "pill1"));
            compare(config().appRuleCondition, 1);
        }

        function test_choosingARunningAppAddsItAndSwitchesTheRuleOn() {
            fixture.launchApp("com.slack.Slack", "Slack");
            fixture.launchApp("app.morvane.Morvane", "Morvane");
            fixture.launchApp("org.zoom.Zoom", "Zoom");
            fixture.setConfigValue("appRuleEnabled", true);
            const view = tab();
            verify(findChild(view, "noApps").visible);
            mouseClick(findChild(view, "addApp"));
            const menu = findChild(view, "addMenu");
            tryVerify(() => menu.opened);
            compare(menu.running.map(a => a.name), ["Slack", "Zoom"]);
            const entry = findChild(menu.contentItem, "running_org.zoom.Zoom");
            verify(entry);
            mouseClick(entry);
            tryVerify(() => !menu.visible);
            compare(config().appRuleApps.length, 1);
            compare(config().appRuleApps[0].bundleID, "org.zoom.Zoom");
            verify(!findChild(view, "noApps").visible);
            verify(findChild(view, "appList").visible);
        }

        function test_removingTheLastAppShowsTheEmptyTextAndKeepsTheRule() {
            fixture.launchApp("org.zoom.Zoom", "Zoom");
            watched.add("org.zoom.Zoom", "Zoom", "");
            const view = tab();
            const row = findChild(view, "app_org.zoom.Zoom");
            verify(row);
            mouseClick(findChild(row, "remove"));
            compare(config().appRuleApps.length, 0);
            verify(config().appRuleEnabled);
            verify(findChild(view, "noApps").visible);
        }

        function test_fiveAppsScroll_data() {
            return [ { tag: "four", count: 4, scrolls: false }, { tag: "five", count: 5, scrolls: true } ];
        }

        function test_fiveAppsScroll(data) {
            for (let i = 0; i < data.count; ++i)
                watched.add("app" + i, "App " + i, "");
            const view = tab();
            const list = findChild(view, "appList");
            compare(list.scrolls, data.scrolls);
            if (data.scrolls)
                compare(list.height, 136);
            else
                verify(list.height < 136);
        }

        function test_energySwitchesWriteTheirFields_data() {
            return [
                { tag: "display", name: "preventSleep", field: "preventSleep", initial: true },
                { tag: "lock", name: "pauseOnLock", field: "pauseOnLock", initial: true },
                { tag: "battery", name: "batteryRule", field: "batteryRuleEnabled", initial: false },
            ];
        }

        function test_energySwitchesWriteTheirFields(data) {
            const view = tab();
            compare(config()[data.field], data.initial);
            mouseClick(findChild(view, data.name));
            compare(config()[data.field], !data.initial);
        }

        function test_batteryRowsFollowTheBatterySwitch() {
            const view = tab();
            const row = findChild(view, "thresholdRow"), text = findChild(view, "batteryText");
            verify(!row.visible);
            verify(!text.visible);
            mouseClick(findChild(view, "batteryRule"));
            verify(row.visible);
            verify(text.visible);
            compare(text.text, "Kein Akku erkannt – die Regel greift nur auf Laptops.");
            verify(findChild(view, "thresholdText").text.startsWith("unter 20"));
            const slider = findChild(view, "threshold");
            compare(slider.stepSize, 5);
            compare(slider.from, 5);
            compare(slider.to, 50);
            mouseClick(slider, slider.width - 2, slider.height / 2);
            compare(config().batteryThreshold, 50);
            verify(findChild(view, "thresholdText").text.startsWith("unter 50"));
            mouseClick(findChild(view, "batteryRule"));
            verify(!row.visible);
        }
    }

    TestCase {
        name: "StatsTab"
        when: windowShown

        function init() {
            fixture.reset();
            history.resetHistory();
        }

        function tab() {
            const view = createTemporaryObject(statsComponent, scene);
            verify(view);
            return view;
        }

        function test_emptyHistoryShowsTheHint() {
            fixture.addAwake(59, 0);
            const view = tab();
            verify(findChild(view, "emptyText").visible);
            compare(findChild(view, "movesToday").text, "0");
            fixture.addAwake(60, 2);
            verify(!findChild(view, "emptyText").visible);
        }

        function test_hoveringABarDimsTheOthersAndShowsItsReadout() {
            fixture.addAwake(7200, 0);
            fixture.addAwake(3600, 3);
            const view = tab();
            const chart = findChild(view, "chart");
            const today = findChild(chart, "bar6");
            const todayFill = findChild(today, "fill"), other = findChild(findChild(chart, "bar3"), "fill");
            const readout = findChild(chart, "readout");
            verify(!readout.visible);
            mouseMove(chart, today.x + today.width / 2, chart.height / 2);
            tryVerify(() => readout.visible);
            compare(todayFill.opacity, 1);
            compare(other.opacity, 0.45);
            // The readout stays inside the chart beside the rightmost bar.
            verify(readout.x + readout.width <= chart.width);
            mouseMove(scene, scene.width - 1, scene.height - 1);
            tryVerify(() => !readout.visible);
            compare(other.opacity, 1);
        }

        function test_readoutCoversNeitherTitleNorAxis_data() {
            return [{ tag: "tallest bar", bar: "bar6" }, { tag: "leftmost bar", bar: "bar0" }];
        }

        function test_readoutCoversNeitherTitleNorAxis(data) {
            fixture.addAwake(7200, 0);
            fixture.addAwake(5400, 6);
            const view = tab();
            const chart = findChild(view, "chart");
            const bar = findChild(chart, data.bar);
            const readout = findChild(chart, "readout");
            mouseMove(chart, bar.x + bar.width / 2, chart.height / 2);
            tryVerify(() => readout.visible);
            verify(readout.y >= 0, "readout at " + readout.y + " reaches into the title");
            verify(readout.x >= chart.plotLeft, "readout at " + readout.x + " covers the axis labels");
            verify(readout.x + readout.width <= chart.width);
            mouseMove(scene, scene.width - 1, scene.height - 1);
            tryVerify(() => !readout.visible);
        }

        function test_barsScaleToTheLargestDay() {
            fixture.addAwake(7200, 0);
            fixture.addAwake(3600, 1);
            const view = tab();
            const chart = findChild(view, "chart");
            const tall = findChild(findChild(chart, "bar6"), "fill");
            const half = findChild(findChild(chart, "bar5"), "fill");
            compare(tall.height, chart.plotHeight * 0.8);
            fuzzyCompare(half.height, tall.height / 2, 0.01);
            compare(findChild(findChild(chart, "bar0"), "fill").height, 0);
        }

        function test_cancellingTheDialogKeepsTheHistory() {
            fixture.addAwake(3600, 0);
            fixture.recordMoves(3);
            const view = tab();
            mouseClick(findChild(view, "resetHistory"));
            const dialog = findChild(view, "confirmReset");
            tryVerify(() => dialog.opened);
            mouseClick(findChild(dialog.contentItem, "cancel"));
            tryVerify(() => !dialog.visible);
            verify(!view.confirmReset);
            compare(findChild(view, "movesToday").text, "3");
            verify(!findChild(view, "emptyText").visible);
        }

        function test_confirmingTheDialogClearsEverything() {
            fixture.addAwake(3600, 0);
            fixture.addAwake(3600, 1);
            fixture.recordMoves(3);
            const view = tab();
            const streak = findChild(findChild(view, "streakTile"), "value");
            compare(streak.text, "2 Tage");
            mouseClick(findChild(view, "resetHistory"));
            const dialog = findChild(view, "confirmReset");
            tryVerify(() => dialog.opened);
            mouseClick(findChild(dialog.contentItem, "confirm"));
            tryVerify(() => !dialog.visible);
            verify(!view.confirmReset);
            compare(findChild(view, "movesToday").text, "0");
            compare(streak.text, "0 Tage");
            verify(findChild(view, "emptyText").visible);
        }
    }
}
