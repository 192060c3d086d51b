import QtQuick
import QtTest
import Morvane.UI

Item {
    id: scene
    width: 560
    height: 900

    Component {
        id: settingsComponent
        SettingsView {
            configStore: fixture.configStore
            engine: fixture.engine
            host: fixture.host
            updater: fixture.updater
        }
    }

    SignalSpy {
        id: configSpy
        target: fixture.configStore
        signalName: "configChanged"
    }

    TestCase {
        name: "Settings"
        when: windowShown

        function init() {
            fixture.reset();
            configSpy.clear();
        }

        function settings(tab) {
            const view = createTemporaryObject(settingsComponent, scene);
            verify(view);
            view.width = Qt.binding(() => view.implicitWidth);
            view.height = Qt.binding(() => view.implicitHeight);
            select(view, tab || "general");
            return view;
        }

        function select(view, tab) {
            const switcher = findChild(view, "tabSwitcher");
            const index = ["general", "menuBar", "automation", "about"].indexOf(tab);
            mouseClick(findChild(switcher, "pill" + index));
            compare(view.tab, tab);
            tryVerify(() => findChild(view, "tabView").item !== null);
            waitForRendering(view);
        }

        function test_switchesWriteTheirField_data() {
            return [
                { tag: "activate on launch", tab: "general", name: "activateOnLaunch", field: "activateOnLaunch" },
                { tag: "hot key", tab: "general", name: "hotKeyEnabled", field: "hotKeyEnabled" },
                { tag: "countdown", tab: "menuBar", name: "showMenuBarCountdown", field: "showMenuBarCountdown" },
                { tag: "animation", tab: "menuBar", name: "animateMenuIcon", field: "animateMenuIcon" },
            ];
        }

        function test_switchesWriteTheirField(data) {
            const view = settings(data.tab);
            const before = fixture.configStore.config[data.field];
            const control = findChild(view, data.name);
            compare(control.isOn, before);
            mouseClick(control);
            compare(fixture.configStore.config[data.field], !before);
            compare(control.isOn, !before);
            compare(configSpy.count, 1);
        }

        function test_workdayEndDialWritesTheTime() {
            const view = settings("general");
            const dial = findChild(view, "workdayEnd");
            compare(dial.minutes, 17 * 60 + 30);
            dial.edited(18 * 60 + 45);
            compare(fixture.configStore.config.workdayEnd.hour, 18);
            compare(fixture.configStore.config.workdayEnd.minute, 45);
            compare(dial.minutes, 18 * 60 + 45);
            mouseClick(findChild(findChild(dial, "hours"), "up"));
            compare(fixture.configStore.config.workdayEnd.hour, 19);
        }

        function test_longKeyNameIsCutInTheRecorder() {
            const view = settings("general");
            const recorder = findChild(view, "recorder");
            fixture.setHotKeyLabel("W".repeat(5000));
            waitForRendering(view);
            verify(findChild(recorder, "label").truncated);
            verify(recorder.width <= recorder.maximumWidth);
            verify(recorder.mapToItem(view, 0, 0).x + recorder.width <= view.width);
            compare(fixture.configStore.config.hotKey.keyLabel.length, 5000);
        }

        function test_hotKeyRowFollowsTheSwitch() {
            const view = settings("general");
            const row = findChild(view, "hotKeyRow");
            const recorder = findChild(view, "recorder");
            compare(findChild(recorder, "label").text, "Ctrl+Super+J");
            verify(row.enabled);
            mouseClick(findChild(view, "hotKeyEnabled"));
            verify(!row.enabled);
            compare(row.opacity, 0.45);
            mouseClick(recorder);
            verify(!recorder.recording);
            mouseClick(findChild(view, "hotKeyEnabled"));
            mouseClick(recorder);
            verify(recorder.recording);
            compare(findChild(recorder, "label").text, "Tasten drücken …");
            keyClick(Qt.Key_K, Qt.AltModifier | Qt.ShiftModifier);
            verify(!recorder.recording);
            compare(fixture.configStore.config.hotKey.display, "Alt+Shift+K");
            compare(findChild(recorder, "label").text, "Alt+Shift+K");
        }

        function test_switchingTabsStopsTheRecorder() {
            const view = settings("general");
            const recorder = findChild(view, "recorder");
            mouseClick(recorder);
            verify(recorder.recording);
            select(view, "menuBar");
            // Keys reach the window again: nothing is recorded.
            keyClick(Qt.Key_K, Qt.ControlModifier);
            compare(fixture.configStore.config.hotKey.display, "Ctrl+Super+J");
            compare(configSpy.count, 0);
        }

        function test_permissionRow() {
            const view = settings("general");
            fixture.setPermission(false);
            waitForRendering(view);
            const dot = findChild(view, "permissionDot");
            compare(dot.color, Theme.amber);
            compare(findChild(view, "permissionState").text, "Nicht vorhanden – Bewegungen sind blockiert.");
            const recheck = findChild(view, "recheck");
            mouseClick(recheck);
            compare(fixture.permissionRequests, 1);
            compare(fixture.engine.isTrusted, false);
            fixture.permitted = true;
            mouseClick(recheck);
            compare(fixture.engine.isTrusted, true);
            compare(dot.color, Theme.mint);
            compare(findChild(view, "permissionState").text, "Vorhanden – alles bereit.");
        }

        function test_appearingWritesThePermission() {
            const view = settings("general");
            fixture.permitted = false;
            view.appeared();
            compare(fixture.engine.isTrusted, false);
            fixture.permitted = true;
            view.appeared();
            compare(fixture.engine.isTrusted, true);
        }

        function test_resetAsksFirst_data() {
            return [
                { tag: "confirmed", button: "confirm", reset: true },
                { tag: "cancelled", button: "cancel", reset: false },
            ];
        }

        function test_resetAsksFirst(data) {
            const view = settings("general");
            fixture.setConfigValue("activateOnLaunch", true);
            fixture.setConfigValue("menuIcon", 6);
            configSpy.clear();
            mouseClick(findChild(view, "reset"));
            const dialog = findChild(view, "confirmReset");
            tryVerify(() => dialog.opened);
            compare(configSpy.count, 0);
            const button = findChild(dialog.contentItem, data.button);
            waitForRendering(button);
            mouseClick(button);
            tryVerify(() => !dialog.visible);
            compare(fixture.configStore.config.activateOnLaunch, !data.reset);
            compare(fixture.configStore.config.menuIcon, data.reset ? 0 : 6);
            compare(configSpy.count, data.reset ? 1 : 0);
            compare(view.tab, "general");
        }

        function test_iconTileStoresItsIcon() {
            const view = settings("menuBar");
            const sun = findChild(view, "icon_sun");
            const cursor = findChild(view, "icon_cursor");
            verify(findChild(cursor, "selectionBorder").visible);
            mouseClick(sun);
            compare(fixture.configStore.config.menuIcon, 6);
            verify(findChild(sun, "selectionBorder").visible);
            verify(!findChild(cursor, "selectionBorder").visible);
            mouseClick(sun);   // the chosen one again: announced, unchanged
            compare(configSpy.count, 2);
            compare(fixture.configStore.config.menuIcon, 6);
        }

        function test_copyShowsACheckmarkFor1_5s() {
            const view = settings("automation");
            const row = findChild(view, "example_morvane://start?min=30");
            verify(row);
            compare(findChild(row, "url").text, "morvane://start?min=30");
            mouseClick(findChild(row, "copy"));
            verify(row.copied);
            wait(1000);
            mouseClick(findChild(row, "copy"));
            // The first click's own reset ends it, 1.5 s after that click.
            tryVerify(() => !row.copied, 900);
            verify(!row.copied);
        }

        // The commands break between their words only: never inside "--object-path", a path or
        // "true", at any width of the window.
        function test_commandsBreakOnlyBetweenWords() {
            const view = settings("automation");
            const metrics = createTemporaryQmlObject("import QtQuick; TextMetrics {}", scene);
            let breaks = 0;
            for (const width of [view.implicitWidth, 460, 380]) {
                view.width = width;
                waitForRendering(view);
                for (const name of ["busRow", "filterRow"]) {
                    const row = findChild(findChild(view, name), "command");
                    const edit = findChild(row, "url");
                    const lines = edit.text.split("\n");
                    compare(lines.join(" "), row.url);
                    // Every line on screen is one of these: nothing wraps by itself.
                    compare(edit.lineCount, lines.length);
                    metrics.font = edit.font;
                    for (const line of lines) {
                        metrics.text = line;
                        verify(line.indexOf(" ") < 0 || metrics.advanceWidth <= edit.room,
                               `${name} at ${width}: "${line}" is ${metrics.advanceWidth} of ${edit.room}`);
                    }
                    breaks += lines.length - 1;
                }
            }
            verify(breaks > 0, "no command was wide enough to break");
        }

        // What is copied from a broken command is the command, with its spaces.
        function test_copyingABrokenCommandGivesItsSpaces() {
            const view = settings("automation");
            view.width = 380;
            waitForRendering(view);
            const row = findChild(findChild(view, "busRow"), "command");
            const edit = findChild(row, "url");
            verify(edit.text.indexOf("\n") > 0);
            edit.forceActiveFocus();
            edit.selectAll();
            keySequence(StandardKey.Copy);
            const pasted = createTemporaryQmlObject("import QtQuick; TextEdit {}", scene);
            pasted.paste();
            compare(pasted.text, row.url);
        }

        function test_descriptionsStayOnOneLine() {
            const view = settings("automation");
            const row = findChild(view, "example_morvane://start?until=17:30");
            const description = findChild(row, "description");
            compare(description.maximumLineCount, 1);
            compare(description.elide, Text.ElideRight);
        }

        function test_updateSection() {
            const view = settings("about");
            compare(findChild(view, "lastCheck").text, "Noch nie");
            const check = findChild(view, "checkNow");
            verify(!check.enabled);
            mouseClick(check);
            compare(fixture.updateChecks, 0);
            const downloadsRow = findChild(view, "automaticallyDownloadsRow");
            verify(!downloadsRow.enabled);
            // A downloaded update is offered in a window, never installed on the way out.
            verify(downloadsRow.help.indexOf("fragt") >= 0, downloadsRow.help);
            verify(downloadsRow.help.indexOf("Beenden") < 0, downloadsRow.help);
            mouseClick(findChild(view, "automaticallyChecks"));
            verify(fixture.updater.automaticallyChecks);
            verify(downloadsRow.enabled);
            mouseClick(findChild(view, "automaticallyDownloads"));
            verify(fixture.updater.automaticallyDownloads);
            mouseClick(findChild(view, "automaticallyChecks"));
            verify(!downloadsRow.enabled);
            verify(fixture.updater.automaticallyDownloads);   // keeps its value while disabled
            fixture.reportUpdateState(true, new Date(2026, 2, 7, 14, 5));
            verify(check.enabled);
            mouseClick(check);
            compare(fixture.updateChecks, 1);
            verify(findChild(view, "lastCheck").text.indexOf("2026") >= 0);
        }

        function test_languageChoiceShowsTheRestart() {
            const view = settings("about");
            const picker = findChild(view, "language");
            const restart = findChild(view, "restartRow");
            compare(picker.count, 14);   // the system's language, a divider, twelve languages
            compare(picker.currentText, "Systemsprache");
            verify(!restart.visible);
            picker.activated(2);
            verify(restart.visible);
            picker.activated(1);          // the divider picks nothing
            verify(restart.visible);
            picker.activated(0);
            verify(!restart.visible);
            compare(picker.currentText, "Systemsprache");
        }

        function test_versionAndLinks() {
            const view = settings("about");
            verify(findChild(view, "version").text.length > 0);
            compare(findChild(view, "website").text, "morvane.app");
            compare(findChild(view, "support").text, "support@morvane.app");
        }

        function test_heightFollowsTheTab() {
            const view = settings("general");
            tryVerify(() => view.contentHeight !== 520);
            const general = view.implicitHeight;
            select(view, "menuBar");
            tryVerify(() => view.implicitHeight < general - 100);
            select(view, "general");
            tryCompare(view, "implicitHeight", general);
        }
    }
}
