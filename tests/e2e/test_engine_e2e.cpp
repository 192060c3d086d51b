// The engine on the real desktop layer: a display of its own (the shared one has other tests
// moving its pointer), a bus of its own with a stand-in for the desktop's screen saver.
#include "Engine/JiggleEngine.h"

#include "Core/RandomSource.h"
#include "../Platform/FakeDesktopServices.h"
#include "../Platform/PrivateDisplay.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Model/UserDefaults.h"
#include "Platform/linux/LinuxPlatform.h"
#include "support/SkippedTime.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace morvane;
using namespace morvane::test;

class TestEngineEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateDisplay> display;
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<ServedObject> screenSaver;

    FakeScreenSaver *saver() const { return static_cast<FakeScreenSaver *>(screenSaver->object()); }
    int callsStartingWith(const QString &prefix) const
    {
        int n = 0;
        for (const QString &call : saver()->calls())
            n += call.startsWith(prefix);
        return n;
    }

private slots:
    void initTestCase()
    {
        display = std::make_unique<PrivateDisplay>();
        QVERIFY2(!display->name().isEmpty(), "Xvfb did not start");
        bus = std::make_unique<PrivateBus>();
        QVERIFY2(!bus->address().isEmpty(), "dbus-daemon did not start");
        // Before anything in this process touches either.
        qputenv("DISPLAY", display->name());
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
        screenSaver = std::make_unique<ServedObject>(bus->address(), QStringLiteral("org.freedesktop.ScreenSaver"),
                                                     QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                     std::make_unique<FakeScreenSaver>());
        QVERIFY(screenSaver->isServing());
    }

    void cleanupTestCase()
    {
        screenSaver.reset();
        bus.reset();
        display.reset();
    }

    void waitsActsGlidesAndCounts()
    {
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("Morvane.conf")));
        SkippedTime time;
        SkippedTime::SkippedClock clock(time);
        MersenneRandom random(5);

        PlatformServices platform = createLinuxPlatform();
        QVERIFY(platform.postingPermission && platform.postingPermission->isGranted());
        platform.idleClock = std::make_unique<SkippedTime::SkippedIdleClock>(time, std::move(platform.idleClock));

        ConfigStore store(defaults);
        Config config;
        config.idleDelay = 15;
        config.interval = 60;
        config.mode = MovementMode::natural;
        config.range = MovementRange::medium;
        store.setConfig(config);
        StatsStore stats(clock, defaults);
        JiggleEngine engine(store, stats, platform, clock, random);

        engine.launch();
        engine.start(std::nullopt);
        QCOMPARE(engine.phaseKind(), JiggleEngine::PhaseKind::waiting);
        QCOMPARE(callsStartingWith(QStringLiteral("Inhibit ")), 1);

        const QPointF before = platform.displayLayout->pointerPosition();
        time.skip(20); // the user steps away
        QTRY_COMPARE_WITH_TIMEOUT(engine.phaseKind(), JiggleEngine::PhaseKind::active, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(engine.sessionMoves(), qint64(1), 5000);
        const QPointF after = platform.displayLayout->pointerPosition();
        QVERIFY2(QLineF(before, after).length() > 5, "the pointer did not move");
        // The glide's own input does not count as the user's: still active, no new move yet.
        QTest::qWait(1200);
        QCOMPARE(engine.phaseKind(), JiggleEngine::PhaseKind::active);
        QCOMPARE(engine.sessionMoves(), qint64(1));
        QCOMPARE(callsStartingWith(QStringLiteral("Inhibit ")), 1);
        QCOMPARE(callsStartingWith(QStringLiteral("UnInhibit ")), 0);
        QVERIFY(callsStartingWith(QStringLiteral("SimulateUserActivity")) >= 1);

        engine.stop();
        QCOMPARE(engine.phaseKind(), JiggleEngine::PhaseKind::off);
        QCOMPARE(callsStartingWith(QStringLiteral("UnInhibit ")), 1);

        const DayStats today = stats.today();
        QCOMPARE(today.sessions, qint64(1));
        QCOMPARE(today.moves, qint64(1));
        QVERIFY(today.awakeSeconds > 0);
        // Stopping saved them.
        StatsStore reread(clock, defaults);
        QCOMPARE(reread.today(), today);
    }
};

QTEST_GUILESS_MAIN(TestEngineEndToEnd)
#include "test_engine_e2e.moc"
