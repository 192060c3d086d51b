// The engine on the real desktop layer: a display of its own (the shared one has other tests
// moving its pointer), a session bus of its own with stand-ins for each desktop's services,
// and a system bus of its own with the login manager.
#include "Engine/JiggleEngine.h"

#include "Core/RandomSource.h"
#include "../Platform/FakeDesktopServices.h"
#include "../Platform/PrivateDisplay.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Model/UserDefaults.h"
#include "Platform/linux/LinuxPlatform.h"
#include "support/PrivateBus.h"
#include "support/SkippedTime.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace morvane;
using namespace morvane::test;

// initTestCase starts one X display, a session bus, a system bus and a fake login service, and
// points this process's environment at them for all tests. cleanupTestCase tears them down in
// reverse order.
class TestEngineEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateDisplay> display;
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<PrivateBus> systemBus;
    std::unique_ptr<FakeLoginService> login;

    // Counts the recorded calls that begin with the prefix; the bool result of startsWith adds 0
    // or 1.
    static int callsStartingWith(const FakeService &service, const QString &prefix)
    {
        int n = 0;
        for (const QString &call : service.calls())
            n += call.startsWith(prefix);
        return n;
    }

    // The engine on the Linux platform, on time the test can skip, moving silently.
    struct Rig
    {
        // Members are built in declaration order: dir before defaults, whose file lies in dir,
        // time before clock, and platform before its idle clock is wrapped. MersenneRandom gets a
        // fixed 5, the same in every run.
        explicit Rig(const Config &config)
            : defaults(dir.filePath(QStringLiteral("Morvane.conf")))
            , clock(time)
            , random(5)
            , platform(createLinuxPlatform())
            , store(defaults)
            , stats(clock, defaults)
        {
            // Wraps the platform's own idle clock with the skippable time, so time.skip() also
            // raises the idle time the engine sees. This has to happen before the engine is built
            // from platform.
            platform.idleClock = std::make_unique<SkippedTime::SkippedIdleClock>(time, std::move(platform.idleClock));
            store.setConfig(config);
            // The engine is built last and declared last, so it is destroyed first, before the
            // members it holds references to.
            engine = std::make_unique<JiggleEngine>(store, stats, platform, clock, random);
        }

        QTemporaryDir dir;
        UserDefaults defaults;
        SkippedTime time;
        SkippedTime::SkippedClock clock;
        MersenneRandom random;
        PlatformServices platform;
        ConfigStore store;
        StatsStore stats;
        std::unique_ptr<JiggleEngine> engine;
    };

private slots:
    // The environment is set before anything in this process opens the display or a bus, so every
    // later connection reaches these private ones.
    void initTestCase()
    {
        display = std::make_unique<PrivateDisplay>();
        QVERIFY2(!display->name().isEmpty(), "Xvfb did not start");
        bus = std::make_unique<PrivateBus>();
        QVERIFY2(!bus->address().isEmpty(), "dbus-daemon did not start");
        systemBus = std::make_unique<PrivateBus>();
        QVERIFY2(!systemBus->address().isEmpty(), "dbus-daemon did not start");
        // Before anything in this process touches any of them.
        qputenv("DISPLAY", display->name());
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus->address().toUtf8());
        login = std::make_unique<FakeLoginService>(systemBus->address());
        QVERIFY(login->isServing());
    }

    // Torn down in reverse order of creation, with the login service going before the system bus
    // it serves.
    void cleanupTestCase()
    {
        login.reset();
        systemBus.reset();
        bus.reset();
        display.reset();
    }

    // With a fake KDE screen saver, the engine must inhibit it once, make one real pointer move
    // after a 20 s skip past the 15 s idle delay, and make no second move within the 60 s
    // interval. Stopping must release the inhibition and save the day's statistics.
    void waitsActsGlidesAndCounts()
    {
        const FakeService saver(bus->address(), desktop::kdeScreenSaver());
        QVERIFY(saver.isServing());
        Config config;
        config.idleDelay = 15;
        config.interval = 60;
        config.mode = MovementMode::natural;
        config.range = MovementRange::medium;
        Rig rig(config);
        JiggleEngine &engine = *rig.engine;
        PlatformServices &platform = rig.platform;
        // The Linux platform must offer a posting permission, and it must be granted, or no move
        // could be made.
        QVERIFY(platform.postingPermission && platform.postingPermission->isGranted());

        engine.launch();
        engine.start(std::nullopt);
        QCOMPARE(engine.phaseKind(), JiggleEngine::PhaseKind::waiting);
        QTRY_COMPARE(callsStartingWith(saver, QStringLiteral("Inhibit ")), 1);

        const QPointF before = platform.displayLayout->pointerPosition();
        rig.time.skip(20); // the user steps away
        QTRY_COMPARE_WITH_TIMEOUT(engine.phaseKind(), JiggleEngine::PhaseKind::active, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(engine.sessionMoves(), qint64(1), 5000);
        const QPointF after = platform.displayLayout->pointerPosition();
        // The pointer must have travelled more than 5 px across the move.
        QVERIFY2(QLineF(before, after).length() > 5, "the pointer did not move");
        // The glide's own input does not count as the user's: still active, no new move yet.
        QTest::qWait(1200);
        QCOMPARE(engine.phaseKind(), JiggleEngine::PhaseKind::active);
        QCOMPARE(engine.sessionMoves(), qint64(1));
        QCOMPARE(callsStartingWith(saver, QStringLiteral("Inhibit ")), 1);
        QCOMPARE(callsStartingWith(saver, QStringLiteral("UnInhibit ")), 0);
        QVERIFY(callsStartingWith(saver, QStringLiteral("SimulateUserActivity")) >= 1);

        engine.stop();
        QCOMPARE(engine.phaseKind(), JiggleEngine::PhaseKind::off);
        QTRY_COMPARE(callsStartingWith(saver, QStringLiteral("UnInhibit ")), 1);

        const DayStats today = rig.stats.today();
        QCOMPARE(today.sessions, qint64(1));
        QCOMPARE(today.moves, qint64(1));
        QVERIFY(today.awakeSeconds > 0);
        // Stopping saved them.
        StatsStore reread(rig.clock, rig.defaults);
        QCOMPARE(reread.today(), today);
    }

    void noMoveBehindAnyDesktopsLock_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("throughLogin"); // `loginctl lock-session`, ended by the locker's hint
        QTest::addColumn<QString>("inhibitor"); // the service the desktop's session honours
        const QString sessionManager = QStringLiteral("org.gnome.SessionManager");
        QTest::newRow("GNOME") << "GNOME" << false << sessionManager;
        QTest::newRow("MATE") << "MATE" << false << sessionManager;
        QTest::newRow("Cinnamon") << "Cinnamon" << false << sessionManager;
        QTest::newRow("KDE") << "KDE" << false << "org.freedesktop.ScreenSaver";
        QTest::newRow("MATE, through logind") << "MATE" << true << sessionManager;
    }
    // The engine, started behind a locked screen, must make no move and hold no inhibition. It
    // must take the inhibition on unlock, move once after idle, and drop the inhibition and moves
    // while locked again. Each row uses the desktop's own honoured service, optionally locking
    // through the login service.
    void noMoveBehindAnyDesktopsLock()
    {
        QFETCH(QString, desktop);
        QFETCH(bool, throughLogin);
        QFETCH(QString, inhibitor);
        const desktop::Session session = desktop::start(desktop, bus->address());
        QVERIFY(session.isServing());
        const FakeService &honoured = *session.named(inhibitor);
        const auto setLocked = [&](bool locked) {
            if (throughLogin) {
                if (locked)
                    login->sendLock();
                login->setLockedHint(locked);
            }
            // The desktop's screen saver shows the lock either way.
            session.locker->setActive(locked);
        };
        // Inhibit calls minus both spellings of the release call, so 1 means the inhibition is
        // held and 0 means it is not.
        const auto held = [&] {
            return callsStartingWith(honoured, QStringLiteral("Inhibit "))
                - callsStartingWith(honoured, QStringLiteral("UnInhibit ")) - callsStartingWith(honoured, QStringLiteral("Uninhibit "));
        };

        // Started and switched on behind a locked screen, the user long gone.
        if (throughLogin)
            login->setLockedHint(true);
        else
            session.locker->setActive(true);
        Config config;
        config.idleDelay = 15;
        config.interval = 60;
        config.mode = MovementMode::silent;
        Rig rig(config);
        JiggleEngine &engine = *rig.engine;
        engine.launch();
        // The 120 s skip comes before start, so the user is long idle when the engine sees the
        // lock.
        rig.time.skip(120);
        engine.start(std::nullopt);
        QCOMPARE(engine.phase(), JiggleEngine::Phase::paused(JiggleEngine::PauseReason::screenLocked));
        QTest::qWait(1200);
        QCOMPARE(engine.sessionMoves(), qint64(0));
        QCOMPARE(held(), 0);

        // Unlocked: the inhibitor is taken while the user is back; moves come once idle again.
        setLocked(false);
        QTRY_COMPARE_WITH_TIMEOUT(engine.phaseKind(), JiggleEngine::PhaseKind::waiting, 3000);
        QTRY_COMPARE(held(), 1);
        rig.time.skip(20);
        QTRY_COMPARE_WITH_TIMEOUT(engine.sessionMoves(), qint64(1), 3000);
        QCOMPARE(held(), 1);

        // Locked again while on: the moves stop and the lock screen may sleep.
        setLocked(true);
        QTRY_COMPARE_WITH_TIMEOUT(engine.phaseKind(), JiggleEngine::PhaseKind::paused, 3000);
        QTRY_COMPARE(held(), 0);
        // The 120 s skip is far past the idle delay and interval, yet the move count must stay at
        // 1 while locked.
        rig.time.skip(120);
        QTest::qWait(1200);
        QCOMPARE(engine.sessionMoves(), qint64(1));

        setLocked(false);
        QTRY_COMPARE_WITH_TIMEOUT(engine.phaseKind(), JiggleEngine::PhaseKind::waiting, 3000);
        QTRY_COMPARE(held(), 1);
        engine.stop();
        QTRY_COMPARE(held(), 0);
        // The login service is shared across rows, so its locked hint is reset for the next one.
        if (throughLogin)
            login->setLockedHint(false);
    }
};

QTEST_GUILESS_MAIN(TestEngineEndToEnd)
#include "test_engine_e2e.moc"
