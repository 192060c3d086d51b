import QtQuick
import QtTest
import Morvane.UI

Item {
    id: scene
    width: 400
    height: 800

    Component {
        id: popoverComponent
        PopoverView {
            configStore: fixture.configStore
            engine: fixture.engine
            stats: fixture.stats
            host: fixture.host
        }
    }

    TestCase {
        name: "Popover"
        when: windowShown

        function init() {
            fixture.reset();
        }

        function popover() {
            const view = createTemporaryObject(popoverComponent, scene);
            verify(view);
            // Clicks go where the first layout put things, not where items start out.
            waitForRendering(view);
            return view;
        }

        function test_bannerAndCardFollowPermissionAndSwitch_data() {
            return [
                { tag: "trusted, off", trusted: true, enabled: false, card: true, banner: false },
                { tag: "trusted, on", trusted: true, enabled: true, card: true, banner: false },
                { tag: "not trusted, off", trusted: false, enabled: false, card: false, banner: true },
                { tag: "not trusted, on", trusted: false, enabled: true, card: true, banner: true },
            ];
        }

        function test_bannerAndCardFollowPermissionAndSwitch(data) {
            const view = popover();
            fixture.setPermission(data.trusted);
            if (data.enabled)
                fixture.engine.startWithoutLimit();
            compare(findChild(view, "statusCard").visible, data.card);
            compare(findChild(view, "permissionBanner").visible, data.banner);
        }

        function test_switchingOnAddsTheCardAboveTheBanner() {
            const view = popover();
            fixture.setPermission(false);
            const card = findChild(view, "statusCard"), banner = findChild(view, "permissionBanner");
            verify(!card.visible);
            fixture.engine.startWithoutLimit();
            verify(card.visible);
            tryVerify(() => card.y < banner.y);
        }

        function test_appearingWritesThePermission() {
            const view = popover();
            trustSpy.clear();
            fixture.permitted = false;
            view.appeared();
            compare(fixture.engine.isTrusted, false);
            fixture.permitted = true;
            view.appeared();
            view.appeared();
            compare(fixture.engine.isTrusted, true);
            compare(trustSpy.count, 3);   // announced even without a change
        }

        function test_bannerButtonChecksAgain() {
            const view = popover();
            fixture.setPermission(false);
            const banner = findChild(view, "permissionBanner");
            verify(banner.visible);
            mouseClick(findChild(view, "recheck"));
            compare(fixture.permissionRequests, 1);
            verify(banner.visible);
            fixture.permitted = true;
            mouseClick(findChild(view, "recheck"));
            compare(fixture.engine.isTrusted, true);
            verify(!banner.visible);
        }

        function test_headerButtons() {
            const view = popover();
            mouseClick(findChild(view, "settings"));
            compare(fixture.settingsShown, 1);
            mouseClick(findChild(view, "quit"));
            compare(fixture.quits, 1);
        }

        // Placed low on the screen, the popover keeps above its bottom and scrolls instead.
        function test_heightStaysWithinTheScreenBelowTheWindowsTop() {
            const view = popover();
            const window = view.Window.window;
            const frame = findChild(view, "frame");
            const top = window.y, limit = frame.maxHeight;
            const room = Screen.desktopAvailableHeight;
            try {
                window.y = 300;
                tryVerify(() => view.implicitHeight <= room - 300, 1000,
                          "popover " + view.implicitHeight + " high at 300");
                verify(frame.maxHeight < limit);
            } finally {
                window.y = top;
            }
            tryCompare(frame, "maxHeight", limit);
        }

        function test_longKeyNameIsCutInTheHeader() {
            const view = popover();
            fixture.setHotKeyLabel("W".repeat(5000));
            const cap = findChild(view, "hotKey"), settings = findChild(view, "settings");
            waitForRendering(view);
            verify(findChild(cap, "label").truncated);
            // The cap ends before the buttons and starts after the name.
            verify(cap.mapToItem(view, 0, 0).x + cap.width <= settings.mapToItem(view, 0, 0).x);
            const brand = findChild(view, "brand");
            verify(cap.mapToItem(view, 0, 0).x >= brand.mapToItem(view, 0, 0).x + brand.width);
            compare(fixture.configStore.config.hotKey.keyLabel.length, 5000);
        }

        function test_hotKeyCapFollowsTheSetting() {
            const view = popover();
            const cap = findChild(view, "hotKey");
            verify(cap.visible);
            verify(cap.text.length > 1);
            fixture.setConfigValue("hotKeyEnabled", false);
            verify(!cap.visible);
        }

        function test_selectedTabSurvivesARestartOfTheView() {
            let view = popover();
            compare(view.tab, "motion");
            const switcher = findChild(view, "tabSwitcher");
            mouseClick(findChild(switcher, "pill3"));
            compare(view.tab, "stats");
            view.destroy();
            wait(0);
            view = popover();
            compare(view.tab, "stats");
            mouseClick(findChild(findChild(view, "tabSwitcher"), "pill0"));
            compare(view.tab, "motion");
        }

        function test_onlyTheSelectedTabShowsItsTitle() {
            const view = popover();
            const switcher = findChild(view, "tabSwitcher");
            const selected = findChild(switcher, "pill0"), other = findChild(switcher, "pill2");
            verify(selected.titled);
            verify(!other.titled);
            compare(switcher.width, 368 - 28);
        }

        function test_heightFollowsTheContentUpToTheLimit() {
            const view = popover();
            tryVerify(() => view.contentHeight !== 640);
            const measured = view.contentHeight;
            compare(view.implicitHeight, Math.min(view.maxHeight, measured));
            compare(view.implicitWidth, 368);
            fixture.setPermission(false);
            fixture.engine.startWithoutLimit();
            tryVerify(() => view.contentHeight > measured);
        }

        function test_statusCardTexts_data() {
            return [
                { tag: "off", state: "off", title: "Aus", detail: "Dein Computer darf schlafen." },
                { tag: "after the timer", state: "offAfterTimer", title: "Aus", detail: "Timer abgelaufen." },
                { tag: "waiting", state: "waiting", title: "Bereit", detail: "Übernimmt in" },
                { tag: "active", state: "active", title: "Wach", detail: "Nächste Bewegung in" },
            ];
        }

        function test_statusCardTexts(data) {
            const view = popover();
            fixture.enterState(data.state);
            const card = findChild(view, "statusCard");
            compare(card.model.title, data.title);
            verify(card.model.detail.startsWith(data.detail), card.model.detail);
        }

        function test_waitingCountdownRuns() {
            const view = popover();
            fixture.setConfigValue("idleDelay", 15);
            fixture.setIdleSeconds(3);
            fixture.engine.startWithoutLimit();
            const card = findChild(view, "statusCard");
            compare(card.model.detail, "Übernimmt in 0:12, wenn du nichts tust.");
            fixture.advance(5);
            tryCompare(card.model, "detail", "Übernimmt in 0:07, wenn du nichts tust.", 2500);
        }

        function test_quickStartSetsADeadlineAndTheChipShowsIt() {
            const view = popover();
            fixture.setConfigValue("scheduleEnabled", true);
            const card = findChild(view, "statusCard");
            const texts = () => chipsOf(card).map(c => c.text);
            verify(texts().some(t => t.indexOf("–") > 0), texts().join("|"));
            const first = findChild(card, "quickStarts").children[1];
            mouseClick(first);
            verify(fixture.engine.isEnabled);
            verify(fixture.engine.sessionDeadline !== null);
            verify(texts().some(t => t.startsWith("bis ")), texts().join("|"));
            verify(!texts().some(t => t.indexOf("–") > 0));
        }

        // The delegates of a row of the card that have the property, in order.
        function delegatesOf(card, row, property) {
            const children = findChild(card, row).children, found = [];
            for (let i = 0; i < children.length; ++i) {
                if (children[i][property] !== undefined)
                    found.push(children[i]);
            }
            return found;
        }

        function chipsOf(card) {
            return delegatesOf(card, "chips", "symbol");
        }

        function test_changesKeepTheDelegates() {
            const view = popover();
            const card = findChild(view, "statusCard");
            const moves = chipsOf(card).pop();
            const start = delegatesOf(card, "quickStarts", "title")[0];
            compare(moves.text, "0 heute");
            fixture.recordMoves(3);
            fixture.engine.startWithoutLimit();
            fixture.engine.stop();
            compare(chipsOf(card).pop(), moves);
            compare(moves.text, "3 heute");
            compare(delegatesOf(card, "quickStarts", "title")[0], start);
        }

        function test_orbToggles() {
            const view = popover();
            const orb = findChild(view, "orb");
            verify(!orb.animating);
            mouseClick(orb);
            verify(fixture.engine.isEnabled);
            verify(orb.animating);
            mouseClick(orb);
            verify(!fixture.engine.isEnabled);
            verify(!orb.animating);
        }

        SignalSpy {
            id: trustSpy
            target: fixture.engine
            signalName: "isTrustedChanged"
        }
    }
}
