import QtQuick
import QtTest
import Morvane.UI

// The pointer over each control that lights up, and away again: the control's own state follows
// both ways, with its tooltip shown (a tooltip over the control must not take the hover away).
Item {
    id: scene
    width: 520
    height: 1100

    Component {
        id: headerButton
        HeaderButton { symbol: "gearshape"; help: "Einstellungen" }
    }
    Component {
        id: quickButton
        QuickButton { title: "1 Std."; help: "Eine Stunde" }
    }
    Component {
        id: powerOrb
        PowerOrb { help: "Morvane einschalten"; accessibleName: "Einschalten" }
    }
    Component {
        id: stepper
        CountStepper { value: 2; from: 0; to: 5 }
    }
    Component {
        id: timeDial
        TimeDial { minutes: 17 * 60 + 30; help: "Uhrzeit" }
    }
    Component {
        id: formButton
        FormButton { text: "Jetzt suchen"; help: "Sucht nach Updates" }
    }
    Component {
        id: scheduleTab
        ScheduleTab { width: 340; configStore: fixture.configStore; engine: fixture.engine }
    }
    Component {
        id: rulesTab
        RulesTab { width: 340; configStore: fixture.configStore; engine: fixture.engine }
    }
    Component {
        id: statsTab
        StatsTab { width: 340; stats: fixture.stats }
    }
    Component {
        id: settingsView
        SettingsView {
            width: 520
            height: 1100
            configStore: fixture.configStore
            engine: fixture.engine
            host: fixture.host
        }
    }
    RulesTabModel {
        id: watched
        configStore: fixture.configStore
    }

    TestCase {
        name: "Hover"
        when: windowShown

        function init() {
            fixture.reset();
            mouseMove(scene, scene.width - 1, scene.height - 1);
        }

        // `find` picks the control out of the created view; `lit` reads its hover state.
        function test_hoverFollowsThePointer_data() {
            const segment = view => findChild(view, "hours");
            const arrowLit = view => findChild(segment(view), "up").opacity === 1;
            return [
                { tag: "header button", component: headerButton, find: v => v, lit: b => b.hovering, tip: true },
                { tag: "quick button", component: quickButton, find: v => v, lit: b => b.hovering, tip: true },
                { tag: "power orb", component: powerOrb, find: v => v, lit: o => o.hovering, tip: true },
                { tag: "step button", component: stepper, find: v => findChild(v, "plus"), lit: b => b.hovering, tip: false },
                { tag: "time dial arrows", component: timeDial, find: segment, lit: (s, v) => arrowLit(v), tip: true },
                { tag: "form button", component: formButton, find: v => v, lit: b => b.hovering, tip: true },
                { tag: "schedule preset", component: scheduleTab, find: v => findChild(v, "workdays"), lit: b => b.hovering, tip: true },
                { tag: "schedule dial arrows", component: scheduleTab, find: v => findChild(findChild(v, "from"), "hours"),
                  lit: s => findChild(s, "up").opacity === 1, tip: true },
                { tag: "rules remove", component: rulesTab, apps: true, find: v => findChild(v, "remove"), lit: b => b.hovering, tip: true },
                { tag: "rules add menu", component: rulesTab, find: v => findChild(v, "addApp"), lit: b => b.hovering, tip: true },
                { tag: "statistics reset", component: statsTab, find: v => findChild(v, "resetHistory"), lit: b => b.hovering, tip: true },
                { tag: "about link", component: settingsView, about: true, find: v => findChild(v, "support"), lit: b => b.hovering, tip: true },
            ];
        }

        function test_hoverFollowsThePointer(data) {
            if (data.apps)
                watched.add("org.example.Chat", "Chat", "/usr/share/applications/org.example.Chat.desktop");
            const view = createTemporaryObject(data.component, scene);
            verify(view);
            if (data.about)
                findChild(view, "tabSwitcher").selected("about");
            waitForRendering(view);
            let control = null;
            tryVerify(() => (control = data.find(view)) !== null && control.visible && control.width > 0);
            verify(!data.lit(control, view), "lit before the pointer came");

            mouseMove(control, control.width / 2, control.height / 2);
            tryVerify(() => data.lit(control, view), 2000, "not lit under the pointer");
            if (data.tip) {
                // The tooltip comes up and the control stays lit beneath it.
                wait(800);
                verify(data.lit(control, view), "the tooltip took the hover away");
            }

            mouseMove(scene, scene.width - 1, scene.height - 1);
            tryVerify(() => !data.lit(control, view), 2000, "still lit with the pointer gone");
        }

        // The orb grows under the pointer and shrinks back.
        function test_orbScalesWhileHovered() {
            const orb = createTemporaryObject(powerOrb, scene);
            const face = findChild(orb, "face");
            mouseMove(orb, orb.width / 2, orb.height / 2);
            tryVerify(() => orb.hovering);
            tryCompare(face, "scale", 1.04);
            mouseMove(scene, scene.width - 1, scene.height - 1);
            tryCompare(face, "scale", 1);
        }
    }
}
