// The motion tab: which rows respond, what each control writes, and the zone row's round
// trip through the real zone picker on an X server of the test's own.
#include "Model/ConfigStore.h"
#include "Model/UserDefaults.h"
#include "UI/MotionTab.h"
#include "UI/ViewEngine.h"
#include "UI/ZonePicker.h"
#include "support/fakes/FakeShell.h"
#include "UI/ZoneSelectView.h"
#include "support/OwnXServer.h"
#include "support/fakes/FakeCompositingManager.h"
#include "support/fakes/FakeDisplayLayout.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace morvane;

namespace {

// The display id given in initTestCase to the fake display at the primary screen's place.
const QString mainUuid = QStringLiteral("0A1B2C3D-0000-4000-8000-000000000001");
// Matches no display in the fake layout, so a zone stored with it counts as not connected.
const QString absentUuid = QStringLiteral("0A1B2C3D-0000-4000-8000-0000000000FF");

// Builds a default Config with one change, so expected configs read as differences from Config().
Config with(std::function<void(Config &)> change)
{
    Config c;
    change(c);
    return c;
}

} // namespace

class TestMotionTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<UserDefaults> m_defaults;
    // Rebuilt in init() after the saved key is removed, so each test starts from a default config.
    std::unique_ptr<ConfigStore> m_store;
    // The display list both the picker and the models see. One test swaps it and puts the old list
    // back at its end.
    test::FakeDisplayLayout m_layout;
    test::FakeCompositingManager m_compositing;
    test::FakeShell m_shell;
    // Made once with the test object as parent and shared by every model. cleanup() makes sure no
    // pick stays open between tests.
    ZonePicker *m_picker = nullptr;
    // Counts of popover show and close calls made through the fake shell; reset before each test.
    int m_shown = 0;
    int m_closed = 0;

    // A new model per call, reading the store as it is at that moment.
    std::unique_ptr<MotionTabModel> model()
    {
        auto m = std::make_unique<MotionTabModel>();
        m->setPicker(m_picker);
        m->setConfigStore(m_store.get());
        return m;
    }

    // Read-modify-write on the stored config, so fields the change leaves alone keep their stored
    // values.
    void set(std::function<void(Config &)> change)
    {
        Config c = m_store->config();
        change(c);
        m_store->setConfig(c);
    }

    ZoneSelectView *overlay() const
    {
        const auto windows = m_picker->windows();
        // Null when the picker has no window open. With the single fake display there is one
        // overlay to drive.
        return windows.isEmpty() ? nullptr : windows.first();
    }

    void drawZone(QPoint from, QPoint to)
    {
        ZoneSelectView *view = overlay();
        // On failure QVERIFY returns only from this helper; the failure is still recorded against
        // the calling test.
        QVERIFY(view);
        // Press, move and release in overlay coordinates draw the zone from one corner to the
        // other.
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }

private slots:
    void initTestCase()
    {
        m_defaults = std::make_unique<UserDefaults>();
        // Placed exactly on the primary screen, so the overlay opens on the test's own X display.
        m_layout.list = {DisplayInfo{1, mainUuid, QRectF(QGuiApplication::primaryScreen()->geometry())}};
        m_shell.onClosePopover = [this] { ++m_closed; };
        m_shell.onShowPopover = [this] { ++m_shown; };
        // With a compositing manager the overlays open at once, without a picture to take.
        m_picker = new ZonePicker(m_shell, &m_layout, &m_compositing, this);
    }

    void init()
    {
        // Removes the saved config, so the new store below starts from defaults.
        m_defaults->remove(QString::fromLatin1(ConfigStore::key));
        m_store = std::make_unique<ConfigStore>(*m_defaults);
        m_shown = m_closed = 0;
    }

    void cleanup()
    {
        // Escape cancels a pick a test left open, such as the one
        // changingTheZoneStartsFromTheStoredOne never finishes.
        if (m_picker->isPicking())
            QTest::keyClick(overlay(), Qt::Key_Escape);
        QVERIFY(!m_picker->isPicking());
    }

    void enablingRules_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<bool>("pointerRows");
        QTest::addColumn<bool>("clickButton");
        QTest::addColumn<bool>("clickWarning");
        QTest::addColumn<bool>("keyMenu");
        // Defaults: pointer rows usable, no click controls, no key menu.
        QTest::newRow("factory") << Config() << true << false << false << false;
        // Silent mode turns the pointer rows off.
        QTest::newRow("silent") << with([](Config &c) { c.mode = MovementMode::silent; })
                                << false << false << false << false;
        QTest::newRow("one click") << with([](Config &c) { c.clickCount = 1; })
                                   << true << true << true << false;
        // Click rules depend only on the click count, so they apply even in silent mode.
        QTest::newRow("five clicks, silent") << with([](Config &c) { c.clickCount = 5; c.mode = MovementMode::silent; })
                                             << false << true << true << false;
        QTest::newRow("key press") << with([](Config &c) { c.keyPressEnabled = true; })
                                   << true << false << false << true;
    }

    void enablingRules()
    {
        QFETCH(Config, config);
        m_store->setConfig(config);
        const auto m = model();
        // QTEST compares with the named column of the current row.
        QTEST(m->pointerRowsEnabled(), "pointerRows");
        QTEST(m->clickButtonEnabled(), "clickButton");
        QTEST(m->showsClickWarning(), "clickWarning");
        QTEST(m->showsKeyMenu(), "keyMenu");
        // Humanising and the steppers stay usable in every mode: no rule depends on them.
        QCOMPARE(m->humanize(), config.humanize);
    }

    void zoneRowRules_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hasZone");
        QTest::addColumn<bool>("detail");
        QTest::addColumn<QString>("button");
        // "Festlegen …" while no zone is stored, "Ändern …" once one is, whatever the switch says.
        // The detail line needs both the switch and a stored zone.
        QTest::newRow("no zone") << false << false << false << QStringLiteral("Festlegen …");
        QTest::newRow("zone stored, switched off") << false << true << false << QStringLiteral("Ändern …");
        QTest::newRow("zone on") << true << true << true << QStringLiteral("Ändern …");
        QTest::newRow("switched on without zone") << true << false << false << QStringLiteral("Festlegen …");
    }

    void zoneRowRules()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hasZone);
        set([&](Config &c) {
            c.zoneEnabled = enabled;
            // Without hasZone the zone stays as init() left it: absent.
            if (hasZone)
                c.zone = ZoneConfig{mainUuid, 0, 0, 0.5, 0.5};
        });
        const auto m = model();
        QTEST(m->showsZoneDetail(), "detail");
        QTEST(m->zoneButtonTitle(), "button");
    }

    void eachControlWritesItsField_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<Config>("expected");
        // Enum fields are written by case name as strings.
        QTest::newRow("mode") << "setMode" << QVariant(QStringLiteral("silent"))
                              << with([](Config &c) { c.mode = MovementMode::silent; });
        QTest::newRow("idle delay") << "setIdleDelay" << QVariant(120)
                                    << with([](Config &c) { c.idleDelay = 120; });
        QTest::newRow("interval") << "setInterval" << QVariant(5)
                                  << with([](Config &c) { c.interval = 5; });
        QTest::newRow("range") << "setRange" << QVariant(QStringLiteral("full"))
                               << with([](Config &c) { c.range = MovementRange::full; });
        QTest::newRow("humanize") << "setHumanize" << QVariant(false)
                                  << with([](Config &c) { c.humanize = false; });
        QTest::newRow("clicks") << "setClickCount" << QVariant(3)
                                << with([](Config &c) { c.clickCount = 3; });
        QTest::newRow("button") << "setClickButton" << QVariant(QStringLiteral("middle"))
                                << with([](Config &c) { c.clickButton = MouseButtonChoice::middle; });
        QTest::newRow("scroll") << "setScroll" << QVariant(QStringLiteral("alternate"))
                                << with([](Config &c) { c.scroll = ScrollMode::alternate; });
        QTest::newRow("key press on") << "setKeyPressEnabled" << QVariant(true)
                                      << with([](Config &c) { c.keyPressEnabled = true; });
        QTest::newRow("key") << "setKeyPress" << QVariant(QStringLiteral("f18"))
                             << with([](Config &c) { c.keyPress = KeyChoice::f18; });
        // Setting the mode already stored leaves the config at its defaults, yet one write is
        // still expected.
        QTest::newRow("same mode again") << "setMode" << QVariant(QStringLiteral("natural")) << Config();
    }

    void eachControlWritesItsField()
    {
        QFETCH(QString, method);
        QFETCH(QVariant, argument);
        QFETCH(Config, expected);
        const auto m = model();
        QSignalSpy writes(m_store.get(), &ConfigStore::configChanged);
        // invokeMethod finds the method by name. The QVariant's type name must match the parameter
        // type (QString, int or bool) exactly.
        QVERIFY(QMetaObject::invokeMethod(m.get(), method.toUtf8().constData(),
                                          QGenericArgument(argument.typeName(), argument.constData())));
        // Exactly one write per control call.
        QCOMPARE(writes.size(), 1);
        QVERIFY(m_store->config() == expected);
        // Saved: a new store on the same settings reads the same value.
        QVERIFY(ConfigStore(*m_defaults).config() == expected);
    }

    void unknownCaseNamesWriteNothing()
    {
        const auto m = model();
        QSignalSpy writes(m_store.get(), &ConfigStore::configChanged);
        // Names are case-sensitive: "Silent" is not a mode, and "f17" is not a key choice, unlike
        // "f18".
        m->setMode(QStringLiteral("Silent"));
        m->setRange(QStringLiteral("huge"));
        m->setScroll(QString());
        m->setKeyPress(QStringLiteral("f17"));
        m->setClickButton(QStringLiteral("fourth"));
        QCOMPARE(writes.size(), 0);
    }

    void switchingTheZoneOnWithoutZoneOpensThePicker_data()
    {
        QTest::addColumn<bool>("picks");
        QTest::newRow("zone drawn") << true;
        QTest::newRow("cancelled") << false;
    }

    void switchingTheZoneOnWithoutZoneOpensThePicker()
    {
        QFETCH(bool, picks);
        const auto m = model();
        QSignalSpy writes(m_store.get(), &ConfigStore::configChanged);
        // With no zone stored, switching on opens the picker and closes the popover once. Nothing
        // is written, and the switch still reads off.
        m->setZoneEnabled(true);
        QVERIFY(m_picker->isPicking());
        QCOMPARE(m_closed, 1);
        QCOMPARE(writes.size(), 0);
        QVERIFY(!m->zoneEnabled());

        if (picks) {
            drawZone(QPoint(0, 0), QPoint(320, 200));
            // Two saved writes: first the zone, then the switch.
            QCOMPARE(writes.size(), 2);
            // configChanged carries the new Config as its first argument.
            const auto first = writes.at(0).at(0).value<Config>();
            QVERIFY(first.zone.has_value());
            QVERIFY(!first.zoneEnabled);
            QVERIFY(m_store->config().zoneEnabled);
            // The zone belongs to the one fake display, whose id is mainUuid.
            QCOMPARE(m_store->config().zone->displayID, mainUuid);
            QVERIFY(m->zoneEnabled());
        } else {
            QTest::keyClick(overlay(), Qt::Key_Escape);
            QCOMPARE(writes.size(), 0);
            QVERIFY(!m->zoneEnabled());
        }
        QVERIFY(!m_picker->isPicking());
        // The popover is shown again once, whether the zone was drawn or the pick cancelled.
        QCOMPARE(m_shown, 1);
    }

    void switchingOffKeepsTheZone()
    {
        const ZoneConfig zone{mainUuid, 0.1, 0.1, 0.3, 0.3};
        set([&](Config &c) { c.zone = zone; c.zoneEnabled = true; });
        const auto m = model();
        m->setZoneEnabled(false);
        QVERIFY(!m_store->config().zoneEnabled);
        QCOMPARE(m_store->config().zone, std::optional<ZoneConfig>(zone));
        QCOMPARE(m->zoneButtonTitle(), QStringLiteral("Ändern …"));
        // On again at once, without the picker.
        m->setZoneEnabled(true);
        QVERIFY(!m_picker->isPicking());
        QVERIFY(m_store->config().zoneEnabled);
        QCOMPARE(m_closed, 0);
    }

    void changingTheZoneStartsFromTheStoredOne()
    {
        set([&](Config &c) { c.zone = ZoneConfig{mainUuid, 0.5, 0.5, 0.5, 0.5}; });
        const auto m = model();
        m->pick();
        ZoneSelectView *view = overlay();
        QVERIFY(view);
        const QSizeF size = view->screenGeometry().size();
        // Fractions 0.5, 0.5, 0.5, 0.5 map onto the overlay's screen as its lower-right quarter:
        // origin at half the width and height, size half of each.
        QCOMPARE(view->existing(), std::optional<QRectF>(QRectF(size.width() / 2, size.height() / 2,
                                                                size.width() / 2, size.height() / 2)));
    }

    void zoneCompletionOutlivesTheTab()
    {
        auto m = model();
        m->pick();
        // Completion below still writes zone and switch, so it must not depend on this model still
        // existing.
        m.reset(); // the popover's tab may be rebuilt while the user draws
        drawZone(QPoint(100, 100), QPoint(300, 300));
        QVERIFY(m_store->config().zone.has_value());
        QVERIFY(m_store->config().zoneEnabled);
        QCOMPARE(m_shown, 1);
    }

    void zoneSummary_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("summary");
        QTest::newRow("named screen") << QRectF(2400, 0, 960, 1080) << QStringLiteral("DELL U2720Q")
                                      << QStringLiteral("DELL U2720Q · 960 × 1080");
        // Without a name only the size is shown. Fractional sizes are truncated: 640.7 × 399.9
        // reads 640 × 399.
        QTest::newRow("no name") << QRectF(0, 0, 640.7, 399.9) << QString() << QStringLiteral("640 × 399");
    }

    void zoneSummary()
    {
        QFETCH(QRectF, rect);
        QFETCH(QString, name);
        QTEST(MotionTabRules::zoneSummary(rect, name), "summary");
    }

    void zoneSummaryOfTheConnectedDisplay_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<bool>("matchingScreen");
        QTest::addColumn<bool>("connected");
        QTest::newRow("on the screen") << mainUuid << true << true;
        QTest::newRow("display without a screen at its place") << mainUuid << false << true;
        QTest::newRow("display not connected") << absentUuid << true << false;
    }

    // Three cases follow. With the display at the screen's place, the summary gives the screen
    // name and half the bounds. With a display moved to x 5000, no screen is there, so only 640 ×
    // 400 is shown. With an absent id, nothing is shown.
    void zoneSummaryOfTheConnectedDisplay()
    {
        QFETCH(QString, uuid);
        QFETCH(bool, matchingScreen);
        QFETCH(bool, connected);
        const auto saved = m_layout.list;
        if (!matchingScreen)
            m_layout.list = {DisplayInfo{1, mainUuid, QRectF(5000, 0, 1280, 800)}};
        const QRectF bounds = m_layout.list.first().bounds;
        set([&](Config &c) { c.zone = ZoneConfig{uuid, 0, 0, 0.5, 0.5}; c.zoneEnabled = true; });
        const auto m = model();
        QCOMPARE(m->zoneDisplayConnected(), connected);
        // The zone covers half of each side of the bounds, truncated to whole points.
        const QString size = QStringLiteral("%1 × %2").arg(int(bounds.width() / 2)).arg(int(bounds.height() / 2));
        const QScreen *screen = QGuiApplication::primaryScreen();
        // The expected name is the screen's model, or its name if the model is empty. If both are
        // empty, the size-only branch is taken.
        const QString name = screen->model().isEmpty() ? screen->name() : screen->model();
        if (!connected)
            QVERIFY(m->zoneSummary().isEmpty());
        else if (matchingScreen && !name.isEmpty())
            QCOMPARE(m->zoneSummary(), name + QStringLiteral(" · ") + size);
        else
            QCOMPARE(m->zoneSummary(), size);
        m_layout.list = saved;
    }

    // The zone row as drawn: detail line, warning and buttons follow the settings.
    void zoneRowView_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("detail");
        QTest::addColumn<bool>("warning");
        QTest::newRow("off with a zone") << mainUuid << false << false << false;
        QTest::newRow("on, display connected") << mainUuid << true << true << false;
        QTest::newRow("on, display not connected") << absentUuid << true << true << true;
    }

    void zoneRowView()
    {
        QFETCH(QString, uuid);
        QFETCH(bool, enabled);
        QFETCH(bool, detail);
        QFETCH(bool, warning);
        set([&](Config &c) { c.zone = ZoneConfig{uuid, 0.25, 0.25, 0.5, 0.5}; c.zoneEnabled = enabled; });

        QQmlEngine engine;
        QQuickWindow window;
        // The tab builds its own MotionTabModel from the configStore property. Declared last, it
        // is destroyed before the window and engine.
        std::unique_ptr<QQuickItem> tab(createRootView(
            engine, QStringLiteral("MotionTab"),
            {{QStringLiteral("configStore"), QVariant::fromValue<QObject *>(m_store.get())}}));
        QVERIFY(tab);
        // The tab's model gets the shared picker only after creation.
        tab->findChild<MotionTabModel *>()->setPicker(m_picker);
        tab->setParentItem(window.contentItem());
        tab->setWidth(340);
        window.resize(340, 700);
        window.show();
        // Waits until the window is shown, so items have geometry and the click below lands on the
        // switch.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Reports false for a missing item as well as a hidden one.
        auto item = [&](const char *name) {
            auto *found = tab->findChild<QQuickItem *>(QLatin1String(name));
            return found && found->isVisible();
        };
        QCOMPARE(item("zoneDetail"), detail);
        // The missing-display warning and the show button with its summary replace each other
        // inside a visible detail line.
        QCOMPARE(item("zoneMissing"), detail && warning);
        QCOMPARE(item("zoneShow"), detail && !warning);
        QCOMPARE(item("zoneSummary"), detail && !warning);

        // The switch in the drawn row writes the field.
        auto *zoneSwitch = tab->findChild<QQuickItem *>(QStringLiteral("zoneSwitch"));
        QVERIFY(zoneSwitch);
        // Clicks the switch's centre, mapped to scene coordinates, through the window.
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          zoneSwitch->mapToScene(QPointF(zoneSwitch->width() / 2, zoneSwitch->height() / 2)).toPoint());
        // A zone is stored in every row, so switching on flips the field directly and no picker
        // opens.
        QCOMPARE(m_store->config().zoneEnabled, !enabled);
        QVERIFY(!m_picker->isPicking());
    }
};

// A main of its own, so the X server check runs before the application is built.
int main(int argc, char **argv)
{
    // The picker's overlays cover the screen and take the keyboard: on a display of our own.
    const morvane::test::OwnXServer server;
    // Without its own display the overlays cannot be opened, so the run stops here.
    if (!server.isRunning())
        qFatal("could not start Xvfb");
    QGuiApplication app(argc, argv);
    // The button titles and summaries under test are the German ones.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    TestMotionTab test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_motion_tab.moc"
