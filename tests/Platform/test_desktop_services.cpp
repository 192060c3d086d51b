#include "FakeDesktopServices.h"

#include "Core/Power.h"
#include "Platform/freedesktop/ScreenSaverService.h"
#include "Platform/freedesktop/SessionWatcher.h"
#include "support/fakes/FakeDisplaySleepInhibitor.h"
#include "support/fakes/FakeUserActivity.h"

#include <QSignalSpy>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

namespace {

const QString screenSaverName = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString reason = QStringLiteral("Morvane hält den Computer wach");

} // namespace

class TestDesktopServices : public QObject
{
    Q_OBJECT

private:
    // A session bus of the test's own: other tests (and the program they start) talk to the
    // desktop's screen saver on the shared one.
    PrivateBus m_sessionBus;
    QDBusConnection m_session{QString()};

    QString sessionAddress() const { return m_sessionBus.address(); }

    std::unique_ptr<ServedObject> serveScreenSaver(FakeScreenSaver *&fake)
    {
        auto object = std::make_unique<FakeScreenSaver>();
        fake = object.get();
        auto served = std::make_unique<ServedObject>(sessionAddress(), screenSaverName, screenSaverPath,
                                                     std::move(object));
        return served;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!sessionAddress().isEmpty());
        m_session = QDBusConnection::connectToBus(sessionAddress(), QStringLiteral("tested-session"));
        QVERIFY(m_session.isConnected());
    }

    void guardInhibitsAndReleasesThroughTheService()
    {
        FakeScreenSaver *fake = nullptr;
        const auto served = serveScreenSaver(fake);
        QVERIFY(served->isServing());

        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *fallbackSeen = fallback.get();
        ScreenSaverInhibitor inhibitor(m_session, std::move(fallback));
        {
            SleepGuard guard(inhibitor);
            guard.hold(true);
            QVERIFY(guard.isHolding());
            guard.hold(true);
            QCOMPARE(fake->calls(), QStringList{QStringLiteral("Inhibit Morvane|") + reason});
            guard.hold(false);
            QVERIFY(!guard.isHolding());
            QCOMPARE(fake->calls().value(1), QStringLiteral("UnInhibit 40"));
            guard.hold(true);   // held again when the guard goes away
        }
        QCOMPARE(fake->calls().size(), 4);
        QCOMPARE(fake->calls().value(3), QStringLiteral("UnInhibit 41"));
        QVERIFY(fallbackSeen->requests.isEmpty());
    }

    void refusedOrMissingServiceFallsBack_data()
    {
        QTest::addColumn<bool>("serviceRuns");
        QTest::newRow("no service") << false;
        QTest::newRow("service refuses") << true;
    }

    void refusedOrMissingServiceFallsBack()
    {
        QFETCH(bool, serviceRuns);
        FakeScreenSaver *fake = nullptr;
        std::unique_ptr<ServedObject> served;
        if (serviceRuns) {
            served = serveScreenSaver(fake);
            fake->setRefusing(true);
        }

        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *seen = fallback.get();
        ScreenSaverInhibitor inhibitor(m_session, std::move(fallback));
        const auto cookie = inhibitor.inhibit(QStringLiteral("Morvane"), reason);
        QVERIFY(cookie.has_value());
        QCOMPARE(seen->active.size(), 1);
        inhibitor.uninhibit(*cookie);
        QVERIFY(seen->active.isEmpty());
        if (fake) {   // the refusal never turns into an UnInhibit at the service
            QCOMPARE(fake->calls(), QStringList{QStringLiteral("Inhibit Morvane|") + reason});
        }

        seen->failing = true;
        SleepGuard guard(inhibitor);
        guard.hold(true);
        QVERIFY(!guard.isHolding());
    }

    void unknownCookieIsIgnored()
    {
        FakeScreenSaver *fake = nullptr;
        const auto served = serveScreenSaver(fake);
        ScreenSaverInhibitor inhibitor(m_session, nullptr);
        inhibitor.uninhibit(12345);
        QVERIFY(fake->calls().isEmpty());
    }

    void userActivityReachesServiceAndNextDeclarer()
    {
        FakeScreenSaver *fake = nullptr;
        const auto served = serveScreenSaver(fake);
        auto next = std::make_unique<FakeUserActivity>();
        FakeUserActivity *seen = next.get();
        ScreenSaverActivity activity(m_session, std::move(next));

        activity.declare(QStringLiteral("Morvane"));
        QTRY_COMPARE(fake->calls(), QStringList{QStringLiteral("SimulateUserActivity")});
        QCOMPARE(seen->declarations, QStringList{QStringLiteral("Morvane")});
    }

    void userActivityWithoutServiceStillDeclaresNext()
    {
        auto next = std::make_unique<FakeUserActivity>();
        FakeUserActivity *seen = next.get();
        ScreenSaverActivity activity(m_session, std::move(next));
        activity.declare(QStringLiteral("Morvane"));
        QCOMPARE(seen->declarations.size(), 1);
    }

    void screenSaverActiveChangedLocksAndUnlocksOnce()
    {
        FakeScreenSaver *fake = nullptr;
        const auto served = serveScreenSaver(fake);
        SessionWatcher watcher(m_session, QDBusConnection(QString()));
        QSignalSpy locked(&watcher, &SessionSignals::screenLocked);
        QSignalSpy unlocked(&watcher, &SessionSignals::screenUnlocked);

        served->emitSignal(screenSaverPath, screenSaverName, QStringLiteral("ActiveChanged"), {true});
        QTRY_COMPARE(locked.size(), 1);
        served->emitSignal(screenSaverPath, screenSaverName, QStringLiteral("ActiveChanged"), {true});
        served->emitSignal(screenSaverPath, screenSaverName, QStringLiteral("ActiveChanged"), {false});
        QTRY_COMPARE(unlocked.size(), 1);
        QCOMPARE(locked.size(), 1);
        QCOMPARE(locked.first().size(), 0);
    }

    void signalsFromOtherSendersAreIgnored()
    {
        FakeScreenSaver *fake = nullptr;
        const auto owner = serveScreenSaver(fake);
        // Same path and interface, but this connection does not own the service's name.
        ServedObject impostor(sessionAddress(), QString(), QStringLiteral("/other"), std::make_unique<QObject>());
        SessionWatcher watcher(m_session, QDBusConnection(QString()));
        QSignalSpy locked(&watcher, &SessionSignals::screenLocked);

        impostor.emitSignal(screenSaverPath, screenSaverName, QStringLiteral("ActiveChanged"), {true});
        // The owner's signal, sent afterwards, proves the impostor's had its chance to arrive.
        owner->emitSignal(screenSaverPath, screenSaverName, QStringLiteral("ActiveChanged"), {false});
        owner->emitSignal(screenSaverPath, screenSaverName, QStringLiteral("ActiveChanged"), {true});
        QTRY_COMPARE(locked.size(), 1);
        QTest::qWait(50);
        QCOMPARE(locked.size(), 1);
    }

    void loginManagerDeliversSleepWakeAndOurSessionsLock()
    {
        PrivateBus systemBus;
        QVERIFY(!systemBus.address().isEmpty());
        ServedObject login(systemBus.address(), QStringLiteral("org.freedesktop.login1"),
                           QStringLiteral("/org/freedesktop/login1"), std::make_unique<FakeLoginManager>());
        QVERIFY(login.isServing());

        const QDBusConnection system = QDBusConnection::connectToBus(systemBus.address(), QStringLiteral("watched-system"));
        SessionWatcher watcher(QDBusConnection(QString()), system);
        QCOMPARE(watcher.sessionPath(), FakeLoginManager::sessionPath());

        QSignalSpy sleeping(&watcher, &SessionSignals::willSleep);
        QSignalSpy waking(&watcher, &SessionSignals::didWake);
        QSignalSpy locked(&watcher, &SessionSignals::screenLocked);
        QSignalSpy unlocked(&watcher, &SessionSignals::screenUnlocked);

        const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
        const QString session = QStringLiteral("org.freedesktop.login1.Session");
        login.emitSignal(QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {true});
        QTRY_COMPARE(sleeping.size(), 1);
        QCOMPARE(waking.size(), 0);
        login.emitSignal(QStringLiteral("/org/freedesktop/login1"), manager, QStringLiteral("PrepareForSleep"), {false});
        QTRY_COMPARE(waking.size(), 1);

        // Another user's session locking is none of our business.
        login.emitSignal(QStringLiteral("/org/freedesktop/login1/session/_99"), session, QStringLiteral("Lock"));
        login.emitSignal(FakeLoginManager::sessionPath(), session, QStringLiteral("Unlock"));
        login.emitSignal(FakeLoginManager::sessionPath(), session, QStringLiteral("Lock"));
        QTRY_COMPARE(locked.size(), 1);
        QCOMPARE(unlocked.size(), 0);   // it was not locked yet
        login.emitSignal(FakeLoginManager::sessionPath(), session, QStringLiteral("Unlock"));
        QTRY_COMPARE(unlocked.size(), 1);
        QCOMPARE(sleeping.size(), 1);

        QDBusConnection::disconnectFromBus(QStringLiteral("watched-system"));
    }

    void missingBusesObserveNothingQuietly()
    {
        // The test environment's system bus address points nowhere.
        const QDBusConnection deadSystem = QDBusConnection::systemBus();
        QVERIFY(!deadSystem.isConnected());
        SessionWatcher watcher(QDBusConnection(QString()), deadSystem);
        QVERIFY(watcher.sessionPath().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDesktopServices)
#include "test_desktop_services.moc"
