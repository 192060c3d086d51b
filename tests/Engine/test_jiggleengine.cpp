/*
 * Tests of JiggleEngine built over fakes in Rig, with a fresh Rig per test. Time moves only when a
 * test calls tickAfter, clock.set or clock.advance and then probe->tick, so each step of the
 * schedule, deadline, pause and idle logic happens at a known moment; the few tests that need the
 * engine's own timer or its asynchronous moves wait with QTRY or qWait. EngineProbe reads the
 * engine's inner state (timer, sleep guard, synthesiser, whether a move is running). Stop notes
 * are compared as German text because initTestCase sets the German locale and insists on the
 * Berlin time zone. The last tests call the static interval and span helpers directly.
 */
#include "Engine/JiggleEngine.h"

#include "Core/RandomSource.h"
#include "Engine/InputSynthesizer.h"
#include "EngineProbe.h"
#include "Model/ConfigStore.h"
#include "Model/StatsStore.h"
#include "Model/UserDefaults.h"
#include "Platform/PlatformServices.h"
#include "support/FakeClock.h"
#include "support/ScriptedRandom.h"
#include "support/fakes/FakeDisplayLayout.h"
#include "support/fakes/FakeDisplaySleepInhibitor.h"
#include "support/fakes/FakeEventSink.h"
#include "support/fakes/FakeIdleClock.h"
#include "support/fakes/FakePostingPermission.h"
#include "support/fakes/FakePowerSource.h"
#include "support/fakes/FakeRunningApplications.h"
#include "support/fakes/FakeSessionSignals.h"
#include "support/fakes/FakeUserActivity.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <deque>
#include <functional>
#include <limits>

using namespace morvane;
using namespace morvane::test;
using Kind = JiggleEngine::PhaseKind;
using Reason = JiggleEngine::PauseReason;

namespace {

// Builds a local-time date and time; seconds default to zero.
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// 2026-03-02 is a Monday.
const QDateTime monday0900 = at(2026, 3, 2, 9, 0);

// One engine on fakes: the user is idle for as long as the clock says, no battery, all allowed.
struct Rig
{
    // dir is declared before defaults, so the temporary directory exists when the settings file
    // path is taken from it; each rig starts on an empty settings file.
    Rig()
        : defaults(dir.filePath(QStringLiteral("Morvane.conf")))
        , clock(monday0900)
        , store(defaults)
        , stats(clock, defaults)
    {
        // The layout pointer is taken before the move, because the sink is built on it; the raw
        // pointers stay valid because platform owns the objects.
        auto layout = std::make_unique<FakeDisplayLayout>();
        this->layout = layout.get();
        auto sink = std::make_unique<FakeEventSink>(this->layout);
        this->sink = sink.get();
        platform.eventSink = std::move(sink);
        platform.displayLayout = std::move(layout);
        platform.idleClock = std::make_unique<FakeIdleClock>();
        // The downcast is sound because the object was created as that fake just above.
        idle = static_cast<FakeIdleClock *>(platform.idleClock.get());
        idle->seconds = std::nullopt; // until a test says when the user last touched anything
        platform.postingPermission = std::make_unique<FakePostingPermission>();
        permission = static_cast<FakePostingPermission *>(platform.postingPermission.get());
        platform.userActivity = std::make_unique<FakeUserActivity>();
        platform.displaySleepInhibitor = std::make_unique<FakeDisplaySleepInhibitor>();
        inhibitor = static_cast<FakeDisplaySleepInhibitor *>(platform.displaySleepInhibitor.get());
        platform.powerSource = std::make_unique<FakePowerSource>();
        power = static_cast<FakePowerSource *>(platform.powerSource.get());
        platform.sessionSignals = std::make_unique<FakeSessionSignals>();
        session = static_cast<FakeSessionSignals *>(platform.sessionSignals.get());
        platform.runningApplications = std::make_unique<FakeRunningApplications>();
        apps = static_cast<FakeRunningApplications *>(platform.runningApplications.get());
        // Silent mode with humanize off gives fixed intervals and a two-move nudge, which the
        // counts of events in later tests rely on.
        Config c;
        c.mode = MovementMode::silent;
        c.humanize = false;
        store.setConfig(c);
        // Built after setConfig, so the engine starts with this config.
        rebuildEngine();
    }

    // A fresh engine on the same fakes, as at a start of the program.
    void rebuildEngine()
    {
        // The probe is dropped first because it refers to the engine; dropping the engine first
        // would leave it dangling.
        probe.reset();
        engine.reset();
        engine = std::make_unique<JiggleEngine>(store, stats, platform, clock, random);
        probe = std::make_unique<EngineProbe>(*engine);
    }

    // Read, change, write back the whole config, so fields the change leaves alone keep their
    // current values.
    void configure(const std::function<void(Config &)> &change)
    {
        Config c = store.config();
        change(c);
        store.setConfig(c);
    }
    // Moves the clock and ticks, as the timer would.
    void tickAfter(double seconds)
    {
        clock.advance(seconds);
        probe->tick();
    }
    // Flushes first so today() includes the awake time of the latest tick.
    double awakeToday()
    {
        stats.flush();
        return stats.today().awakeSeconds;
    }

    // Declaration order is construction order: the clock and defaults come before stats, platform
    // before the engine, and engine and probe last, so they are destroyed before the fakes they
    // use.
    QTemporaryDir dir;
    UserDefaults defaults;
    FakeClock clock;
    ScriptedRandom random;
    PlatformServices platform;
    // Observers of objects owned by platform; valid as long as the rig lives.
    FakeEventSink *sink = nullptr;
    FakeDisplayLayout *layout = nullptr;
    FakeIdleClock *idle = nullptr;
    FakePostingPermission *permission = nullptr;
    FakeDisplaySleepInhibitor *inhibitor = nullptr;
    FakePowerSource *power = nullptr;
    FakeSessionSignals *session = nullptr;
    FakeRunningApplications *apps = nullptr;
    ConfigStore store;
    StatsStore stats;
    std::unique_ptr<JiggleEngine> engine;
    std::unique_ptr<EngineProbe> probe;
};

} // namespace

class TestJiggleEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<Rig> rig;

private slots:
    void initTestCase()
    {
        // The Berlin zone gives the daylight-saving cases real gaps and repeats.
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
        // German notes such as "Timer abgelaufen." are what the tests compare against.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // A new rig per test gives every test its own settings file, clock at Monday 09:00 and fakes.
    void init() { rig = std::make_unique<Rig>(); }
    void cleanup() { rig.reset(); }

    // MARK: schedule

    void launchInsideOpenWindowSwitchesOnAtFirstTick()
    {
        rig->configure([](Config &c) {
            c.scheduleEnabled = true; // Monday 09:00-18:00 by default
            c.activateOnLaunch = false;
        });
        // The clock stands at Monday 09:00, inside the window, so launch switches on and counts
        // one session.
        rig->engine->launch();
        QVERIFY(rig->engine->isEnabled());
        QVERIFY(!rig->engine->lastStopNote());
        QCOMPARE(rig->stats.today().sessions, 1);
    }

    void scheduleSwitchedOnInsideWindowActsAtNextTickAndOffChangesNothing()
    {
        // Off after launch: the schedule is not enabled yet.
        rig->engine->launch();
        QVERIFY(!rig->engine->isEnabled());
        rig->configure([](Config &c) { c.scheduleEnabled = true; });
        // Enabling the schedule acts only at the next tick, not from the config change itself.
        QVERIFY(!rig->engine->isEnabled());
        rig->tickAfter(2);
        QVERIFY(rig->engine->isEnabled());
        // Disabling the schedule inside the window leaves the engine as it is.
        rig->configure([](Config &c) { c.scheduleEnabled = false; });
        rig->tickAfter(2);
        QVERIFY(rig->engine->isEnabled());
    }

    void manualStopInsideWindowLastsUntilItReopens()
    {
        rig->configure([](Config &c) {
            c.scheduleEnabled = true;
            c.scheduleDays = Weekday::everyDay();
        });
        rig->engine->launch();
        QVERIFY(rig->engine->isEnabled());
        // A manual stop inside the open window holds even an hour later.
        rig->engine->stop();
        rig->tickAfter(3600);
        QVERIFY(!rig->engine->isEnabled());
        rig->clock.set(at(2026, 3, 2, 18, 0));
        rig->probe->tick(); // closes: already off, no note
        QVERIFY(!rig->engine->lastStopNote());
        // Tuesday 09:00: the window opens again and the stop no longer applies.
        rig->clock.set(at(2026, 3, 3, 9, 0));
        rig->probe->tick();
        QVERIFY(rig->engine->isEnabled());
    }

    void manualStartOutsideWindowEndsWhenItCloses()
    {
        // 07:00 is before the window, so launch leaves the engine off until the manual start.
        rig->clock.set(at(2026, 3, 2, 7, 0));
        rig->configure([](Config &c) { c.scheduleEnabled = true; });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->clock.set(at(2026, 3, 2, 9, 0));
        rig->probe->tick(); // opens: already on
        QVERIFY(rig->engine->isEnabled());
        rig->clock.set(at(2026, 3, 2, 18, 0));
        rig->probe->tick();
        QVERIFY(!rig->engine->isEnabled());
        QCOMPARE(rig->engine->phase(), JiggleEngine::Phase::off());
        QCOMPARE(rig->engine->lastStopNote(), QStringLiteral("Zeitplan beendet – bis zum nächsten Mal."));
    }

    void emptyDaysCloseAnOpenWindow()
    {
        rig->configure([](Config &c) { c.scheduleEnabled = true; });
        rig->engine->launch();
        QVERIFY(rig->engine->isEnabled());
        // With no days the window is closed now, which the next tick treats as the window closing.
        rig->configure([](Config &c) { c.scheduleDays.clear(); });
        rig->tickAfter(0.5);
        QVERIFY(!rig->engine->isEnabled());
        QCOMPARE(rig->engine->lastStopNote(), QStringLiteral("Zeitplan beendet – bis zum nächsten Mal."));
    }

    // MARK: deadlines and rules that switch off

    void sessionDeadlineSwitchesOff()
    {
        rig->engine->launch();
        // At 59.5 s it is still on; at exactly 60 s the deadline is reached and cleared.
        rig->engine->start(std::optional<double>(60));
        rig->tickAfter(59.5);
        QVERIFY(rig->engine->isEnabled());
        rig->tickAfter(0.5);
        QVERIFY(!rig->engine->isEnabled());
        QVERIFY(!rig->engine->sessionDeadline());
        QCOMPARE(rig->engine->lastStopNote(), QStringLiteral("Timer abgelaufen."));
    }

    void zeroDurationSwitchesOffAtOnce()
    {
        rig->engine->launch();
        // start reports success even though the zero timer switches off at once.
        QVERIFY(rig->engine->start(std::optional<double>(0)));
        QVERIFY(!rig->engine->isEnabled());
        QCOMPARE(rig->engine->lastStopNote(), QStringLiteral("Timer abgelaufen."));
    }

    void autoStopSwitchesOffAtItsDeadline()
    {
        rig->configure([&](Config &c) {
            c.autoStopEnabled = true;
            c.autoStopMode = AutoStopMode::at;
            c.autoStopAt = TimeOfDay{18, 0};
        });
        const QDateTime deadline = at(2026, 3, 2, 18, 0);
        // No auto-stop deadline while the engine is off.
        QVERIFY(!rig->engine->autoStopDeadline()); // off: none
        rig->engine->start(std::nullopt);
        QCOMPARE(rig->engine->autoStopDeadline(), deadline);
        // 1 ms before the deadline stays on; reaching it exactly switches off.
        rig->clock.set(deadline.addMSecs(-1));
        rig->probe->tick();
        QVERIFY(rig->engine->isEnabled());
        rig->clock.set(deadline);
        rig->probe->tick();
        QVERIFY(!rig->engine->isEnabled());
        QCOMPARE(rig->engine->lastStopNote(), QStringLiteral("Auto-Stopp erreicht."));
    }

    void workdayEndFollowsTheClockAndTheSetting()
    {
        rig->configure([](Config &c) { c.workdayEnd = TimeOfDay{17, 30}; });
        // Today's 17:30 while it lies ahead; at 17:30 itself there is none.
        QCOMPARE(rig->engine->workdayEndToday(), at(2026, 3, 2, 17, 30));
        rig->clock.set(at(2026, 3, 2, 17, 30));
        QVERIFY(!rig->engine->workdayEndToday());
    }

    void effectiveDeadlineIsTheEarlier()
    {
        rig->configure([](Config &c) {
            c.autoStopEnabled = true;
            c.autoStopAt = TimeOfDay{17, 0};
        });
        // Before start there is no deadline at all.
        QVERIFY(!rig->engine->effectiveDeadline());
        rig->engine->start(at(2026, 3, 2, 18, 0));
        // Auto-stop at 17:00 comes before the session's 18:00, so it wins; with auto-stop off the
        // session deadline is left.
        QCOMPARE(rig->engine->effectiveDeadline(), at(2026, 3, 2, 17, 0));
        rig->configure([](Config &c) { c.autoStopEnabled = false; });
        QCOMPARE(rig->engine->effectiveDeadline(), at(2026, 3, 2, 18, 0));
    }

    void batteryRule_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<bool>("onBattery");
        QTest::addColumn<bool>("switchesOff");

        // The threshold counts as reached at equal level, but only on battery: 20 on battery
        // stops, 21 does not, 20 on mains does not.
        QTest::newRow("at the threshold on battery") << qint64(20) << true << true;
        QTest::newRow("below the threshold on battery") << qint64(5) << true << true;
        QTest::newRow("above the threshold on battery") << qint64(21) << true << false;
        QTest::newRow("at the threshold on mains") << qint64(20) << false << false;
    }
    void batteryRule()
    {
        QFETCH(qint64, level);
        QFETCH(bool, onBattery);
        QFETCH(bool, switchesOff);
        rig->configure([](Config &c) {
            c.batteryRuleEnabled = true;
            c.batteryThreshold = 20;
        });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        // The change is seen only when the engine next reads its environment.
        rig->power->setBattery(level, onBattery, /*charging*/ true);
        // Four ticks of 0.5 s reach the next read.
        for (int i = 0; i < 4; ++i) // the environment is read every fourth tick
            rig->tickAfter(0.5);
        QCOMPARE(rig->engine->battery()->level, level);
        QCOMPARE(rig->engine->isEnabled(), !switchesOff);
        if (switchesOff)
            QVERIFY(rig->engine->lastStopNote().value_or(QString()).startsWith(QStringLiteral("Gestoppt: Akku bei ")));
    }

    void batteryNoteUsesThePercentFormOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("note");
        // The German form puts a non-breaking space before the percent sign; the English one has
        // none.
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("Gestoppt: Akku bei 20\u00a0%.");
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("Gestoppt: Akku bei 20%.");
    }
    void batteryNoteUsesThePercentFormOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, note);
        // The default is put back before comparing, so a failing compare leaves German in place
        // for later tests.
        QLocale::setDefault(locale);
        const auto text = JiggleEngine::StopReason::batteryAt(20).note();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(text.value(), note);
    }

    // MARK: pauses, waiting and active

    void pausesFollowTheSession_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("pauseOnLock");
        QTest::addColumn<bool>("asleep");
        QTest::addColumn<bool>("appMissing");
        QTest::addColumn<int>("expected"); // -1: no pause

        // The order of the rules is the rules' own test; these show that the engine hands them
        // what the session and the desktop report.
        QTest::newRow("locked") << true << true << true << false << false << int(Reason::screenLocked);
        QTest::newRow("asleep") << true << false << true << true << false << int(Reason::systemAsleep);
        QTest::newRow("watched app not running") << true << false << true << false << true << int(Reason::appCondition);
        QTest::newRow("none") << true << true << false << false << false << -1;
    }
    void pausesFollowTheSession()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, locked);
        QFETCH(bool, pauseOnLock);
        QFETCH(bool, asleep);
        QFETCH(bool, appMissing);
        QFETCH(int, expected);
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        // The sleep guard is held from the start, so the checks below show it released by the
        // pause.
        QVERIFY(rig->probe->sleepGuardHolding());
        rig->configure([&](Config &c) {
            c.pauseOnLock = pauseOnLock;
            c.appRuleEnabled = true;
            c.appRuleApps = {WatchedApp{QStringLiteral("org.example.Editor"), {}, {}}};
        });
        if (!appMissing)
            rig->apps->launch(QStringLiteral("org.example.Editor"));
        rig->permission->granted = trusted;
        rig->engine->setTrusted(trusted);
        if (locked)
            rig->session->lock();
        if (asleep)
            rig->session->sleep();
        // Spy made after the setup, so it counts only what the two ticks change.
        QSignalSpy phases(rig->engine.get(), &JiggleEngine::phaseChanged);
        rig->tickAfter(0.5);
        // The second tick finds the same reason; the spy shows the phase was published once.
        rig->tickAfter(0.5);
        if (expected < 0) {
            QCOMPARE(rig->engine->phaseKind(), Kind::waiting);
            QVERIFY(rig->probe->sleepGuardHolding());
            return;
        }
        QCOMPARE(rig->engine->phase(), JiggleEngine::Phase::paused(Reason(expected)));
        QCOMPARE(phases.count(), 1); // the same reason twice is published once
        QVERIFY(!rig->probe->sleepGuardHolding());
        QVERIFY(!rig->engine->nextMoveAt());
        // Time spent paused is not counted as awake.
        QCOMPARE(rig->awakeToday(), 0.0);
    }

    void unlockAndWakeCountAsUserActivity()
    {
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->session->lock();
        rig->tickAfter(120);
        QCOMPARE(rig->engine->phase(), JiggleEngine::Phase::paused(Reason::screenLocked));
        rig->session->unlock();
        // Unlocking counts as the user's input at that instant, so the idle wait begins again.
        QCOMPARE(rig->engine->lastUserActivity(), rig->clock.now());
        rig->tickAfter(0.5);
        QCOMPARE(rig->engine->phaseKind(), Kind::waiting);
        rig->session->sleep();
        rig->tickAfter(0.5);
        QCOMPARE(rig->engine->phase(), JiggleEngine::Phase::paused(Reason::systemAsleep));
        // An hour asleep, then waking also counts as input at the moment of waking.
        rig->clock.advance(3600);
        rig->session->wake();
        QCOMPARE(rig->engine->lastUserActivity(), rig->clock.now());
    }

    void startedBehindALockedScreenMovesOnlyAfterTheUnlock()
    {
        // The session learnt of the lock before this engine existed: no lock signal follows.
        rig->session->lock();
        // The engine is rebuilt after the lock, so it must learn the lock from the session's state
        // rather than from a signal.
        rig->rebuildEngine();
        rig->configure([](Config &c) { c.idleDelay = 15; });
        rig->engine->launch();
        // 600 s without input is far past the 15 s idle delay, yet the lock must keep every event
        // back.
        rig->clock.advance(600);
        rig->engine->start(std::nullopt);
        QCOMPARE(rig->engine->phase(), JiggleEngine::Phase::paused(Reason::screenLocked));
        rig->tickAfter(60);
        QVERIFY(rig->sink->events.isEmpty());
        QVERIFY(!rig->probe->sleepGuardHolding());

        // The unlock counts as input, so the engine waits another 15 s before it moves.
        rig->session->unlock();
        rig->tickAfter(0.5);
        QCOMPARE(rig->engine->phaseKind(), Kind::waiting);
        QVERIFY(rig->probe->sleepGuardHolding());
        rig->tickAfter(15);
        QCOMPARE(rig->engine->phaseKind(), Kind::active);
        QVERIFY(!rig->sink->events.isEmpty());
    }

    void permissionIsAskedOnSwitchOnAndReadEveryFourthTick()
    {
        rig->permission->granted = false;
        rig->engine->setTrusted(false);
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        // Switching on without permission asks once and pauses.
        QCOMPARE(rig->permission->requests, 1);
        QCOMPARE(rig->engine->phase(), JiggleEngine::Phase::paused(Reason::noPermission));
        rig->permission->granted = true;
        QSignalSpy trusted(rig->engine.get(), &JiggleEngine::isTrustedChanged);
        rig->tickAfter(0.5);
        QCOMPARE(trusted.count(), 0);
        // The engine reads permission every fourth tick; launch and start each ticked, so this is
        // the fourth.
        rig->tickAfter(0.5); // the fourth tick, counting launch's and start's
        QCOMPARE(trusted.count(), 1);
        QCOMPARE(rig->engine->phaseKind(), Kind::waiting);
        // Starting an engine that is already on asks nothing again.
        rig->engine->start(std::nullopt); // already on: no second request
        QCOMPARE(rig->permission->requests, 1);
    }

    void idleThreshold_data()
    {
        QTest::addColumn<qint64>("idleDelay");
        QTest::addColumn<double>("idle");
        QTest::addColumn<bool>("active");
        // A stored 5 is used as 15 s, so 14.5 s still waits; at 60 the threshold itself already
        // counts as idle.
        QTest::newRow("stored 5 waits below 15 s") << qint64(5) << 14.5 << false;
        QTest::newRow("stored 5 acts at 15 s") << qint64(5) << 15.0 << true;
        QTest::newRow("60 waits at 59.5 s") << qint64(60) << 59.5 << false;
        QTest::newRow("60 acts at 60 s") << qint64(60) << 60.0 << true;
    }
    void idleThreshold()
    {
        QFETCH(qint64, idleDelay);
        QFETCH(double, idle);
        QFETCH(bool, active);
        rig->configure([&](Config &c) { c.idleDelay = idleDelay; });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->tickAfter(idle);
        QCOMPARE(rig->engine->phaseKind(), active ? Kind::active : Kind::waiting);
        // The first active tick starts a move at once.
        QCOMPARE(rig->sink->events.isEmpty(), !active);
    }

    void awakeTimeIsClampedAndOnlyCountedWhileOn()
    {
        rig->engine->launch();
        // Off: no awake time, whatever the step.
        rig->tickAfter(1); // off
        QCOMPARE(rig->awakeToday(), 0.0);
        rig->engine->start(std::nullopt);
        // A 30 s step counts as at most 2 s, since so long a gap means the process was not
        // running; two 0.5 s steps then give 3.0.
        rig->tickAfter(30); // after a sleep: 2 s at most
        QCOMPARE(rig->awakeToday(), 2.0);
        rig->tickAfter(0.5);
        rig->tickAfter(0.5);
        QCOMPARE(rig->awakeToday(), 3.0);
        rig->session->lock();
        // A locked, paused tick adds nothing.
        rig->tickAfter(0.5);
        QCOMPARE(rig->awakeToday(), 3.0);
    }

    void ownInputIsNotTheUsers()
    {
        rig->configure([](Config &c) { c.idleDelay = 15; });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->tickAfter(15); // active: the nudge posts now
        QCOMPARE(rig->engine->phaseKind(), Kind::active);
        // The nudge was posted at this very tick, on the monotonic clock.
        QVERIFY(rig->probe->synth().lastSyntheticEvent() == rig->clock.monotonic());
        const QDateTime own = rig->clock.now();
        const QDateTime before = rig->engine->lastUserActivity();

        rig->clock.advance(1);
        // Clock at own + 1.0 s, idle 0.8 s: the input was at own + 0.2 s, close enough to count as
        // an echo of our own event and ignored.
        rig->idle->seconds = 0.8; // input 0.2 s after our own event
        rig->probe->tick();
        QCOMPARE(rig->engine->lastUserActivity(), before);
        QVERIFY(rig->engine->nextMoveAt());

        rig->clock.advance(0.5);
        // Clock at own + 1.5 s, idle 1.1 s: input at own + 0.4 s, taken as the user's; the engine
        // goes back to waiting.
        rig->idle->seconds = 1.1; // 0.4 s after our own event
        rig->probe->tick();
        QCOMPARE(rig->engine->lastUserActivity(), own.addMSecs(400));
        QCOMPARE(rig->engine->phaseKind(), Kind::waiting);

        rig->clock.advance(0.5);
        // Clock at own + 2.0 s, idle 1.65 s: input at own + 0.35 s, earlier than the 0.4 s already
        // recorded, so the recorded time does not go back.
        rig->idle->seconds = 1.65; // after our own event, but before the input already seen
        rig->probe->tick();
        QCOMPARE(rig->engine->lastUserActivity(), own.addMSecs(400));
    }

    // Setting the wall clock must neither stretch nor cut short a wait: spans go by the
    // monotonic clock, times of day by the wall clock.
    void clockChangesStretchNoWait_data()
    {
        QTest::addColumn<qint64>("change"); // seconds the wall clock is set by
        QTest::newRow("set back an hour") << qint64(-3600);
        QTest::newRow("set forward an hour") << qint64(3600);
    }
    void clockChangesStretchNoWait()
    {
        QFETCH(qint64, change);
        rig->configure([](Config &c) {
            c.idleDelay = 60;
            c.interval = 60;
        });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->tickAfter(30);
        // The wall clock jumps by an hour; the idle wait, measured on the monotonic clock, is
        // neither longer nor shorter for it.
        rig->clock.changeWallClock(rig->clock.now().addSecs(change));
        rig->tickAfter(29.5);
        QCOMPARE(rig->engine->phaseKind(), Kind::waiting);
        // 30 + 29.5 + 0.5 = 60 s of monotonic time, exactly the idle delay.
        rig->tickAfter(0.5); // idle for 60 s, whatever the wall clock says
        QCOMPARE(rig->engine->phaseKind(), Kind::active);
        QTRY_COMPARE(rig->engine->sessionMoves(), 1);

        rig->clock.changeWallClock(rig->clock.now().addSecs(change));
        // The next move is reported in wall time, so after the second jump it is still 60 s from
        // the new now.
        QCOMPARE(rig->engine->nextMoveAt(), rig->clock.now().addSecs(60));
        rig->tickAfter(59.5);
        QCOMPARE(rig->sink->events.size(), 2); // the first nudge only
        rig->tickAfter(0.5);
        QTRY_COMPARE(rig->engine->sessionMoves(), 2);
        // Each tick adds its step, at most 2 s: 30 → 2, 29.5 → 2, 0.5, 59.5 → 2, 0.5; 7 s in all.
        QCOMPARE(rig->awakeToday(), 2.0 + 2.0 + 0.5 + 2.0 + 0.5);
    }

    // Stored numbers far beyond what the controls offer are used as the most they can mean.
    void hugeStoredValues()
    {
        rig->configure([](Config &c) {
            c.idleDelay = 15;
            // An interval of 1e17 s and an auto-stop after 1e17 hours must neither overflow nor
            // wrap into the past.
            c.interval = qint64(1e17);
            c.clickCount = 1'000'000;
            c.autoStopEnabled = true;
            c.autoStopMode = AutoStopMode::after;
            c.autoStopAfter = TimeOfDay{qint64(1e17), 0};
        });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        const auto deadline = rig->engine->autoStopDeadline();
        QVERIFY(deadline && *deadline > rig->clock.now().addYears(100));
        rig->tickAfter(15);
        QCOMPARE(rig->engine->phaseKind(), Kind::active);
        QTRY_COMPARE_WITH_TIMEOUT(rig->engine->sessionMoves(), 1, 5000);
        // A million clicks is capped at maxClicksPerMove.
        QCOMPARE(rig->sink->eventsOfKind(SyntheticEvent::Kind::MouseDown).size(), JiggleEngine::maxClicksPerMove);
        QVERIFY(*rig->engine->nextMoveAt() > rig->clock.now().addYears(100));
        // More ticks and a short wait show that no second move starts and the engine stays on.
        for (int i = 0; i < 4; ++i)
            rig->tickAfter(0.5);
        QTest::qWait(20);
        QCOMPARE(rig->engine->sessionMoves(), 1);
        QVERIFY(rig->engine->isEnabled());
    }

    void span_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("ms");
        // 1000 years = 1000 × 365.25 × 24 × 3600 = 31,557,600,000 s, in ms times 1000.
        const qint64 thousandYears = qint64(1000 * 365.25 * 24 * 3600) * 1000;
        QTest::newRow("ordinary") << 1.5 << qint64(1500);
        // Negative and NaN spans become 0; huge and infinite ones are capped at a thousand years.
        QTest::newRow("negative") << -3.0 << qint64(0);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        QTest::newRow("huge") << 1e17 << thousandYears;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << thousandYears;
    }
    void span()
    {
        QFETCH(double, seconds);
        QFETCH(qint64, ms);
        QCOMPARE(JiggleEngine::span(seconds).count(), ms);
    }

    void sleepGuardFollowsTheSetting()
    {
        rig->engine->launch();
        QVERIFY(!rig->probe->sleepGuardHolding());
        rig->engine->start(std::nullopt);
        QVERIFY(rig->probe->sleepGuardHolding());
        // Exactly one assertion is held by the inhibitor while on.
        QCOMPARE(rig->inhibitor->active.size(), 1);
        rig->configure([](Config &c) { c.preventSleep = false; });
        // A change of preventSleep takes effect at the next tick, not at once.
        rig->tickAfter(0.5);
        QVERIFY(rig->inhibitor->active.isEmpty());
        rig->configure([](Config &c) { c.preventSleep = true; });
        rig->tickAfter(0.5);
        QCOMPARE(rig->inhibitor->active.size(), 1);
        // Stopping releases it at once.
        rig->engine->stop();
        QVERIFY(rig->inhibitor->active.isEmpty());
    }

    void timerFollowsTheSwitch()
    {
        QVERIFY(!rig->probe->timer());
        rig->engine->stop();
        // Commands before launch make no timer, because the timer comes from launch.
        QVERIFY(!rig->probe->timer()); // commands before launch make no timer
        rig->engine->launch();
        const QTimer *off = rig->probe->timer();
        QVERIFY(off && off->isActive());
        // Off, the engine ticks every 2 s on a coarse timer; switched on, every 500 ms.
        QCOMPARE(off->interval(), 2000);
        QCOMPARE(off->timerType(), Qt::CoarseTimer);
        rig->engine->toggle();
        QCOMPARE(rig->probe->timer()->interval(), 500);
        rig->engine->toggle();
        QCOMPARE(rig->probe->timer()->interval(), 2000);
    }

    void timerTicksOnItsOwn()
    {
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        QSignalSpy phases(rig->engine.get(), &JiggleEngine::phaseChanged);
        rig->session->lock();
        // Nothing ticks by hand here: the engine's own timer must notice the lock within 2 s.
        QTRY_COMPARE_WITH_TIMEOUT(phases.count(), 1, 2000);
    }

    // MARK: notes and published state

    void notesAndAnnouncements()
    {
        rig->engine->launch();
        QSignalSpy enabled(rig->engine.get(), &JiggleEngine::isEnabledChanged);
        QSignalSpy notes(rig->engine.get(), &JiggleEngine::lastStopNoteChanged);
        QSignalSpy deadlines(rig->engine.get(), &JiggleEngine::sessionDeadlineChanged);

        // start(0) switches on and the zero timer switches straight off, so each signal fires
        // twice.
        rig->engine->start(std::optional<double>(0)); // on, then off by the timer
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(notes.count(), 2);
        QCOMPARE(rig->engine->lastStopNote(), QStringLiteral("Timer abgelaufen."));

        // A stop when already off emits nothing and keeps the timer's note.
        rig->engine->stop(); // already off: nothing changes, not even the note
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(notes.count(), 2);
        QCOMPARE(rig->engine->lastStopNote(), QStringLiteral("Timer abgelaufen."));

        rig->engine->start(std::nullopt); // switching on clears it
        QVERIFY(!rig->engine->lastStopNote());
        // Off through focus leaves the focus note; a user stop clears any note.
        rig->engine->setEnabled(false, JiggleEngine::StopReason::focus);
        QCOMPARE(rig->engine->lastStopNote(), QStringLiteral("Arbeitsphase beendet."));
        rig->engine->setEnabled(true, JiggleEngine::StopReason::user);
        rig->engine->setEnabled(false, JiggleEngine::StopReason::user); // the user's own stop clears it
        QVERIFY(!rig->engine->lastStopNote());
        QCOMPARE(notes.count(), 6);
        // At least three deadline signals across the start and stop calls above.
        QVERIFY(deadlines.count() >= 3);
    }

    // MARK: commands

    void startOnARunningEngineOnlyMovesTheDeadline()
    {
        rig->engine->launch();
        // The focus stop and the second start make two sessions in the stats.
        rig->engine->start(std::optional<double>(3600));
        rig->engine->setEnabled(false, JiggleEngine::StopReason::focus);
        rig->engine->start(std::optional<double>(3600));
        const QDateTime since = *rig->engine->enabledSince();
        // Focus turning on while already on does not take over the session, so focus turning off
        // later would not stop it.
        rig->engine->focusChanged(true); // on already: no mark
        QVERIFY(!rig->probe->enabledByFocus());
        QSignalSpy deadlines(rig->engine.get(), &JiggleEngine::sessionDeadlineChanged);
        rig->clock.advance(60);
        // A new timer on a running engine moves only the deadline: enabledSince stays, no new
        // session is counted, one deadline signal.
        rig->engine->start(std::optional<double>(1800));
        QCOMPARE(rig->engine->sessionDeadline(), rig->clock.now().addSecs(1800));
        QCOMPARE(rig->engine->enabledSince(), since);
        QCOMPARE(rig->stats.today().sessions, 2);
        QCOMPARE(deadlines.count(), 1);

        rig->configure([](Config &c) {
            c.autoStopEnabled = true;
            c.autoStopMode = AutoStopMode::after;
            c.autoStopAfter = TimeOfDay{1, 0};
        });
        // Without a timer the session deadline goes; auto-stop after one hour counts from
        // enabledSince, not from now.
        rig->engine->start(std::nullopt);
        QVERIFY(!rig->engine->sessionDeadline());
        QCOMPARE(rig->engine->effectiveDeadline(), since.addSecs(3600));
        // The same deadline is announced again.
        rig->engine->start(std::nullopt); // unchanged, still announced
        QCOMPARE(deadlines.count(), 3);
    }

    void startUntilRefusesThePast()
    {
        rig->engine->launch();
        QSignalSpy changed(rig->engine.get(), &JiggleEngine::changed);
        // The past, now itself and an invalid time are refused without any change signal; now + 1
        // s is the earliest accepted.
        QVERIFY(!rig->engine->start(rig->clock.now().addSecs(-1)));
        QVERIFY(!rig->engine->start(rig->clock.now()));
        QVERIFY(!rig->engine->start(QDateTime()));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!rig->engine->isEnabled());
        QVERIFY(rig->engine->start(rig->clock.now().addSecs(1)));
        QVERIFY(rig->engine->isEnabled());
        QCOMPARE(rig->engine->sessionDeadline(), rig->clock.now().addSecs(1));
    }

    void toggleTwiceCountsOneSessionAndLeavesNoNote()
    {
        rig->engine->launch();
        // On, then off by the user: one session and no note.
        rig->engine->toggle();
        rig->engine->toggle();
        QVERIFY(!rig->engine->isEnabled());
        QVERIFY(!rig->engine->lastStopNote());
        QCOMPARE(rig->stats.today().sessions, 1);
    }

    void launchTwiceSwitchesOnOnce()
    {
        rig->configure([](Config &c) { c.activateOnLaunch = true; });
        rig->engine->launch();
        QVERIFY(rig->engine->isEnabled());
        rig->engine->stop();
        const QTimer *timer = rig->probe->timer();
        // The second launch neither switches on again nor makes a new timer.
        rig->engine->launch();
        QVERIFY(!rig->engine->isEnabled());
        QCOMPARE(rig->probe->timer(), timer);
        QCOMPARE(rig->stats.today().sessions, 1);
    }

    void focusMark_data()
    {
        QTest::addColumn<QString>("steps"); // F/f focus on/off, u/d user start/stop
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("note");

        // F switches on and marks the session as focus's, so f switches it off with the focus
        // note; a user start or a user stop followed by a start takes the session away from focus,
        // so f leaves it on; f alone does nothing.
        QTest::newRow("focus on, focus off") << "Ff" << false << "Arbeitsphase beendet.";
        QTest::newRow("user on first: focus leaves it on") << "uFf" << true << "";
        QTest::newRow("user off and on again clears the mark") << "Fduf" << true << "";
        QTest::newRow("focus off alone") << "f" << false << "";
    }
    void focusMark()
    {
        QFETCH(QString, steps);
        QFETCH(bool, enabled);
        QFETCH(QString, note);
        rig->engine->launch();
        // Characters other than the four step letters are ignored.
        for (QChar step : steps) {
            switch (step.unicode()) {
            case 'F': rig->engine->focusChanged(true); break;
            case 'f': rig->engine->focusChanged(false); break;
            case 'u': rig->engine->start(std::nullopt); break;
            case 'd': rig->engine->stop(); break;
            }
        }
        QCOMPARE(rig->engine->isEnabled(), enabled);
        QCOMPARE(rig->engine->lastStopNote().value_or(QString()), note);
    }

    // MARK: moves

    void silentMoveIsCountedRightAfterItsTick()
    {
        rig->configure([](Config &c) { c.idleDelay = 15; });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->tickAfter(15);
        // The two moves of the nudge are posted at this tick; the move is counted later, from the
        // event loop.
        QVERIFY(rig->probe->isPerforming());
        QCOMPARE(rig->sink->eventsOfKind(SyntheticEvent::Kind::MouseMoved).size(), 2);
        // The next move is due one interval after this one starts.
        QCOMPARE(rig->engine->nextMoveAt(), rig->clock.now().addSecs(60));
        QTRY_COMPARE(rig->engine->sessionMoves(), 1);
        QVERIFY(!rig->probe->isPerforming());
        QCOMPARE(rig->stats.today().moves, 1);
        // The next move waits for its time.
        rig->tickAfter(59.5);
        // No new events before the interval is up; at 60 s the next nudge adds two more.
        QCOMPARE(rig->sink->events.size(), 2);
        rig->tickAfter(0.5);
        QCOMPARE(rig->sink->events.size(), 4);
    }

    void followUpsRunInOrder()
    {
        rig->configure([](Config &c) {
            c.idleDelay = 15;
            c.clickCount = 2;
            c.clickButton = MouseButtonChoice::left;
            c.scroll = ScrollMode::down;
            c.keyPressEnabled = true;
            c.keyPress = KeyChoice::f18;
        });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->tickAfter(15);
        QTRY_COMPARE_WITH_TIMEOUT(rig->engine->sessionMoves(), 1, 3000);
        QList<SyntheticEvent::Kind> kinds;
        for (const auto &e : rig->sink->events)
            kinds.append(e.kind);
        using K = SyntheticEvent::Kind;
        // Glide moves first, then both left clicks, the scroll, and the key press last.
        const QList<K> expected{K::MouseMoved, K::MouseMoved, K::MouseDown, K::MouseUp, K::MouseDown,
                                K::MouseUp, K::ScrollWheel, K::KeyDown, K::KeyUp};
        QCOMPARE(kinds, expected);
        QVERIFY(!rig->probe->isPerforming());
    }

    void switchingOffDuringAFollowUpCountsNothingAndReleases_data()
    {
        QTest::addColumn<SyntheticEvent::Kind>("press");
        QTest::addColumn<SyntheticEvent::Kind>("release");
        QTest::newRow("during a click") << SyntheticEvent::Kind::MouseDown << SyntheticEvent::Kind::MouseUp;
        QTest::newRow("during the key press") << SyntheticEvent::Kind::KeyDown << SyntheticEvent::Kind::KeyUp;
    }
    void switchingOffDuringAFollowUpCountsNothingAndReleases()
    {
        QFETCH(SyntheticEvent::Kind, press);
        QFETCH(SyntheticEvent::Kind, release);
        rig->configure([](Config &c) {
            c.idleDelay = 15;
            c.clickCount = 3;
            c.keyPressEnabled = true;
            c.keyPress = KeyChoice::f16;
        });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        bool stopped = false;
        bool performingAfterStop = true;
        // onPost runs inside post, so the stop is queued on the event loop to come while the press
        // is held, not from within the sink.
        rig->sink->onPost = [&](const SyntheticEvent &e) {
            if (e.kind == press && !stopped) {
                stopped = true;
                // From the event loop, while the press is held, as a hot key would.
                QTimer::singleShot(0, rig->engine.get(), [&] {
                    rig->engine->stop();
                    performingAfterStop = rig->probe->isPerforming();
                });
            }
        };
        rig->tickAfter(15);
        QTRY_VERIFY_WITH_TIMEOUT(stopped, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(rig->sink->eventsOfKind(release).size(), 1, 2000);
        // stop ended the running move before returning.
        QVERIFY(!performingAfterStop);
        QTest::qWait(500); // nothing more follows
        // Exactly one press and its release: the held button or key is let go and nothing follows.
        QCOMPARE(rig->sink->eventsOfKind(press).size(), 1);
        QCOMPARE(rig->sink->eventsOfKind(release).size(), 1);
        // In the click case the stop comes before the key press, so no KeyDown at all; the bool
        // compares as 0 or 1.
        QCOMPARE(rig->sink->eventsOfKind(SyntheticEvent::Kind::KeyDown).size(), press == SyntheticEvent::Kind::KeyDown);
        QCOMPARE(rig->engine->sessionMoves(), 0);
        // A move cut short is counted nowhere.
        QCOMPARE(rig->stats.today().moves, 0);
    }

    void pausingCancelsTheRunningMove()
    {
        rig->configure([](Config &c) {
            c.idleDelay = 15;
            c.clickCount = 3;
        });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->tickAfter(15);
        QVERIFY(rig->probe->isPerforming());
        QVERIFY(rig->engine->nextMoveAt());
        // Three clicks are set, so the move is still running when the first click is down.
        QTRY_COMPARE(rig->sink->eventsOfKind(SyntheticEvent::Kind::MouseDown).size(), 1);
        rig->session->lock();
        rig->tickAfter(0.5);
        // The lock pauses at the next tick and that pause ends the running move.
        QCOMPARE(rig->engine->phase(), JiggleEngine::Phase::paused(Reason::screenLocked));
        QVERIFY(!rig->probe->isPerforming());
        QVERIFY(!rig->engine->nextMoveAt());
        QTest::qWait(600);
        // The held button was released once and no further click followed.
        QCOMPARE(rig->sink->eventsOfKind(SyntheticEvent::Kind::MouseDown).size(), 1);
        QCOMPARE(rig->sink->eventsOfKind(SyntheticEvent::Kind::MouseUp).size(), 1);
        QCOMPARE(rig->engine->sessionMoves(), 0);
    }

    void inputNoticedWhileActiveMakesTheNextMoveDueAfresh()
    {
        rig->configure([](Config &c) { c.idleDelay = 15; });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->tickAfter(60); // active; the first move, the next one in 60 s
        QCOMPARE(rig->engine->nextMoveAt(), rig->clock.now().addSecs(60));
        QTRY_COMPARE(rig->engine->sessionMoves(), 1);
        // Input noticed only now (the idle time could not be read before), but long enough
        // ago for the user to count as idle again: the move clock starts afresh.
        rig->clock.advance(30);
        rig->idle->seconds = 20;
        rig->probe->tick();
        // Input is placed 20 s back; 20 s is past the 15 s delay, so the engine stays active.
        QCOMPARE(rig->engine->lastUserActivity(), rig->clock.now().addSecs(-20));
        QCOMPARE(rig->engine->phaseKind(), Kind::active);
        // The move clock starts afresh from that input, so a new nudge follows at once: 2 + 2
        // moves.
        QCOMPARE(rig->sink->eventsOfKind(SyntheticEvent::Kind::MouseMoved).size(), 4);
    }

    void stoppingDuringAGlideEndsItAndCountsNothing()
    {
        rig->configure([](Config &c) {
            c.idleDelay = 15;
            c.mode = MovementMode::natural;
            c.clickCount = 1;
        });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        int moves = 0;
        rig->sink->onPost = [&](const SyntheticEvent &e) {
            // On the third glide step the stop is queued on the event loop, as a hot key would
            // arrive.
            if (e.kind == SyntheticEvent::Kind::MouseMoved && ++moves == 3)
                QTimer::singleShot(0, rig->engine.get(), [&] { rig->engine->stop(); });
        };
        rig->tickAfter(15);
        QTRY_VERIFY_WITH_TIMEOUT(!rig->engine->isEnabled(), 3000);
        QVERIFY(!rig->probe->isPerforming());
        QVERIFY(!rig->probe->synth().isAnimating());
        const qsizetype posted = rig->sink->events.size();
        // The glide's next step would have come after 8 ms, so 100 ms would show any step still
        // running.
        QTest::qWait(100); // the glide's next step would have come after 8 ms
        QCOMPARE(rig->sink->events.size(), posted);
        // The click after the glide is never posted.
        QVERIFY(rig->sink->eventsOfKind(SyntheticEvent::Kind::MouseDown).isEmpty());
        QCOMPARE(rig->engine->sessionMoves(), 0);
    }

    void userTakingOverAGlideRestartsTheIdleWait()
    {
        rig->configure([](Config &c) {
            c.idleDelay = 15;
            c.mode = MovementMode::natural;
        });
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        int moves = 0;
        rig->sink->onPost = [&](const SyntheticEvent &e) {
            if (e.kind == SyntheticEvent::Kind::MouseMoved && ++moves == 3)
                rig->layout->pointer = QPointF(5, 5); // the user grabs the mouse
        };
        rig->tickAfter(15);
        QVERIFY(rig->probe->isPerforming());
        QTRY_VERIFY_WITH_TIMEOUT(!rig->probe->isPerforming(), 3000);
        QCOMPARE(rig->engine->sessionMoves(), 0);
        // No move counted and none scheduled; the takeover counts as input now, so the next tick
        // goes back to waiting.
        QVERIFY(!rig->engine->nextMoveAt());
        QCOMPARE(rig->engine->lastUserActivity(), rig->clock.now());
        rig->tickAfter(0.5);
        QCOMPARE(rig->engine->phaseKind(), Kind::waiting);
    }

    void glideUsesTheZoneOnlyWhenItsDisplayIsThere()
    {
        rig->configure([](Config &c) {
            c.idleDelay = 15;
            c.mode = MovementMode::natural;
            c.range = MovementRange::full;
            c.zoneEnabled = true;
            // The zone is given in fractions of its display; the rectangle checked below is the
            // same zone in pixels.
            c.zone = ZoneConfig{QStringLiteral("0A1B2C3D-0000-4000-8000-000000000001"), 0.5, 0.5, 0.25, 0.25};
        });
        // The pointer starts inside the zone, so every glide step must stay inside it too.
        rig->layout->pointer = QPointF(800, 500); // inside the zone (720,450 360x225)
        rig->engine->launch();
        rig->engine->start(std::nullopt);
        rig->tickAfter(15);
        QTRY_COMPARE_WITH_TIMEOUT(rig->engine->sessionMoves(), 1, 4000);
        const QRectF zone(720, 450, 360, 225);
        for (const auto &e : rig->sink->events)
            QVERIFY2(zone.contains(e.point), qPrintable(QStringLiteral("%1,%2").arg(e.point.x()).arg(e.point.y())));

        // A zone on a display that is gone: the glide runs on the display under the pointer,
        // to a target outside the zone (the first two draws place it).
        rig->configure([](Config &c) { c.zone->displayID = QStringLiteral("0A1B2C3D-0000-4000-8000-0000000000FF"); });
        rig->sink->events.clear();
        // The first two draws place the target, so the glide must end exactly on (200, 150).
        rig->random.values = {200, 150};
        rig->tickAfter(60);
        QTRY_COMPARE_WITH_TIMEOUT(rig->engine->sessionMoves(), 2, 4000);
        QVERIFY(!rig->sink->events.isEmpty());
        QCOMPARE(rig->sink->events.last().point, QPointF(200, 150));
        // Every step must stay on the display under the pointer.
        const QRectF display = rig->layout->list.first().bounds;
        for (const auto &e : rig->sink->events)
            QVERIFY(display.contains(e.point));
    }

    void nextInterval_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<bool>("humanize");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<double>("expected");

        // Without humanize the base is returned as is, even below one second.
        QTest::newRow("plain") << 60.0 << false << QList<double>{} << 60.0;
        QTest::newRow("plain keeps short bases") << 0.5 << false << QList<double>{} << 0.5;
        // 60 × 0.6 = 36 takes two draws; with 0.1199 instead of 0.12 a third draw is taken and 60
        // × (1.4 + 2.0) = 204.
        QTest::newRow("shortest") << 60.0 << true << QList<double>{0.6, 0.12} << 36.0;
        QTest::newRow("longest") << 60.0 << true << QList<double>{1.4, 0.1199, 2.0} << 204.0;
        // 1.0 × 0.6 = 0.6 is raised to the one-second floor.
        QTest::newRow("at least one second") << 1.0 << true << QList<double>{0.6, 0.5} << 1.0;
    }
    void nextInterval()
    {
        QFETCH(double, base);
        QFETCH(bool, humanize);
        QFETCH(QList<double>, draws);
        QFETCH(double, expected);
        ScriptedRandom random;
        random.values.assign(draws.begin(), draws.end());
        QCOMPARE(JiggleEngine::nextInterval(base, humanize, random), expected);
        // Every scripted draw was used, so each row states exactly how many draws the case takes.
        QVERIFY(random.values.empty());
    }

    void humanisedIntervalStaysInItsBounds()
    {
        MersenneRandom random(11);
        for (int i = 0; i < 5000; ++i) {
            const double v = JiggleEngine::nextInterval(60, true, random);
            // With base 60 the bounds 36 and 204 are the shortest and longest rows above.
            QVERIFY(v >= 36 && v <= 204);
        }
    }
};

QTEST_MAIN(TestJiggleEngine)
#include "test_jiggleengine.moc"
