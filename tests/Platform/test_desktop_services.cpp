#include "FakeDesktopServices.h"

#include "Core/Power.h"
#include "Platform/freedesktop/DesktopIdleInhibitor.h"
#include "Platform/freedesktop/ScreenSaverService.h"
#include "Platform/freedesktop/SessionWatcher.h"
#include "support/fakes/FakeDisplaySleepInhibitor.h"
#include "support/fakes/FakeUserActivity.h"
#include "support/PrivateBus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

namespace {

const QString freedesktopName = QStringLiteral("org.freedesktop.ScreenSaver");
const QString sessionManagerName = QStringLiteral("org.gnome.SessionManager");
const QString reason = QStringLiteral("Morvane hält den Computer wach");
const QString screenSaverInhibit = QStringLiteral("Inhibit Morvane|") + reason;
const QString sessionManagerInhibit = QStringLiteral("Inhibit Morvane|0|") + reason + QStringLiteral("|8");

QStringList inhibitCalls(const FakeService *service)
{
    QStringList out;
    if (service) {
        for (const QString &call : service->calls()) {
            if (call.contains(QStringLiteral("nhibit")))
                out.append(call);
        }
    }
    return out;
}

// The service leaves the bus, as when its process ends.
void end(desktop::Session &session, const QString &name)
{
    std::erase_if(session.services, [&](const auto &service) { return service->name() == name; });
}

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

    // Lets everything the service (the bus itself by default) has sent reach the inhibitor and
    // be handled: the service answers in order, so once a later call has come back the same
    // way, the earlier answers are in. The call is one it refuses and does not record.
    void settle(const FakeService *service = nullptr)
    {
        const QString name = service ? service->name() : QStringLiteral("org.freedesktop.DBus");
        const QString path = service ? service->fake().shape().path : QStringLiteral("/org/freedesktop/DBus");
        const QDBusPendingCallWatcher answered(m_session.asyncCall(QDBusMessage::createMethodCall(
            name, path, QStringLiteral("app.morvane.Test"), QStringLiteral("Settle"))));
        QSignalSpy finished(&answered, &QDBusPendingCallWatcher::finished);
        QVERIFY(finished.wait(10000));
    }

    // The login manager on a system bus of the test's own, and our connection to it.
    struct System
    {
        PrivateBus bus;
        std::unique_ptr<FakeLoginService> login;
        QDBusConnection connection{QString()};

        System()
        {
            login = std::make_unique<FakeLoginService>(bus.address());
            connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("watched-system"));
        }
        ~System() { QDBusConnection::disconnectFromBus(QStringLiteral("watched-system")); }
        bool isUp() const { return login->isServing() && connection.isConnected(); }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(!sessionAddress().isEmpty());
        m_session = QDBusConnection::connectToBus(sessionAddress(), QStringLiteral("tested-session"));
        QVERIFY(m_session.isConnected());
    }

    // MARK: idle inhibition

    void inhibitionGoesWhereTheSessionHonoursIt_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("sessionManagerCalls");
        QTest::addColumn<QStringList>("screenSaverCalls");
        QTest::addColumn<bool>("viaFallback");
        // GNOME: its proxy forwards to the session manager too; both are honoured.
        QTest::newRow("GNOME") << "GNOME" << QStringList{sessionManagerInhibit} << QStringList{screenSaverInhibit} << false;
        // MATE has no org.freedesktop.ScreenSaver, and its session ignores the X screen saver.
        QTest::newRow("MATE") << "MATE" << QStringList{sessionManagerInhibit} << QStringList() << false;
        QTest::newRow("Cinnamon") << "Cinnamon" << QStringList{sessionManagerInhibit} << QStringList() << false;
        QTest::newRow("KDE") << "KDE" << QStringList() << QStringList{screenSaverInhibit} << false;
        QTest::newRow("bare X") << "bare X" << QStringList() << QStringList() << true;
    }
    void inhibitionGoesWhereTheSessionHonoursIt()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, sessionManagerCalls);
        QFETCH(QStringList, screenSaverCalls);
        QFETCH(bool, viaFallback);
        const desktop::Session session = desktop::start(desktop, sessionAddress());
        QVERIFY(session.isServing());
        const FakeService *manager = session.named(sessionManagerName);
        const FakeService *saver = session.named(freedesktopName);

        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *fallbackSeen = fallback.get();
        {
            DesktopIdleInhibitor inhibitor(m_session, std::move(fallback));
            SleepGuard guard(inhibitor);
            guard.hold(true);
            guard.hold(true);
            QVERIFY(guard.isHolding());
            QTRY_COMPARE(inhibitCalls(manager), sessionManagerCalls);
            QTRY_COMPARE(inhibitCalls(saver), screenSaverCalls);
            // Where a service holds it, the fallback only bridged the wait for its answer.
            QTRY_COMPARE(fallbackSeen->active.size(), viaFallback ? 1 : 0);

            // Released with each service's own call and cookie.
            guard.hold(false);
            QVERIFY(!guard.isHolding());
            if (manager)
                QTRY_COMPARE(inhibitCalls(manager).value(1), QStringLiteral("Uninhibit 40"));
            if (saver)
                QTRY_COMPARE(inhibitCalls(saver).value(1), QStringLiteral("UnInhibit 40"));
            QVERIFY(fallbackSeen->active.isEmpty());
            QCOMPARE(fallbackSeen->released.size(), 1);

            guard.hold(true);   // still held, and not answered yet, when the program goes away
        }
        if (manager)
            QTRY_COMPARE(inhibitCalls(manager).value(3), QStringLiteral("Uninhibit 41"));
        if (saver)
            QTRY_COMPARE(inhibitCalls(saver).value(3), QStringLiteral("UnInhibit 41"));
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
        std::unique_ptr<FakeService> saver;
        if (serviceRuns) {
            saver = std::make_unique<FakeService>(sessionAddress(), desktop::kdeScreenSaver());
            saver->fake().setRefusing(true);
        }

        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *seen = fallback.get();
        DesktopIdleInhibitor inhibitor(m_session, std::move(fallback));
        const auto cookie = inhibitor.inhibit(QStringLiteral("Morvane"), reason);
        QVERIFY(cookie.has_value());
        QCOMPARE(seen->active.size(), 1);
        if (saver) {   // heard out, the refusal leaves it to the fallback
            QTRY_COMPARE(saver->calls(), QStringList{screenSaverInhibit});
            settle(saver.get());
            QCOMPARE(seen->active.size(), 1);
        }
        inhibitor.uninhibit(*cookie);
        QVERIFY(seen->active.isEmpty());
        if (saver) {   // the refusal never turns into an UnInhibit at the service
            settle(saver.get());
            QCOMPARE(saver->calls(), QStringList{screenSaverInhibit});
        }

        // With no service to ask and the fallback failing, the failure is known at once. (A
        // service that may still answer is a question on its way, reported as held.)
        if (!saver) {
            settle();   // the bus has said that nobody owns the names
            seen->failing = true;
            SleepGuard guard(inhibitor);
            guard.hold(true);
            QVERIFY(!guard.isHolding());
        }
    }

    void theReasonIsInTheInterfacesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German: the texts themselves") << QString() << reason;
        QTest::newRow("English") << "en" << "Morvane is keeping the computer awake";
        QTest::newRow("French") << "fr" << "Morvane garde l’ordinateur éveillé";
    }
    void theReasonIsInTheInterfacesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        const desktop::Session session = desktop::start(QStringLiteral("GNOME"), sessionAddress());
        QVERIFY(session.isServing());
        DesktopIdleInhibitor inhibitor(m_session, nullptr);
        settle();   // the owners are known: both are asked at once
        SleepGuard guard(inhibitor);
        guard.hold(true);
        guard.hold(false);
        // Answered after the release, and given back.
        QTRY_COMPARE(inhibitCalls(session.named(sessionManagerName)).size(), 2);
        QTRY_COMPARE(inhibitCalls(session.named(freedesktopName)).size(), 2);

        // The language changes while the guard exists; the next inhibition speaks it.
        QTranslator catalogue;
        if (!language.isEmpty()) {
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/morvane_%1.qm").arg(language)));
            QVERIFY(QCoreApplication::installTranslator(&catalogue));
        }
        guard.hold(true);
        QTRY_COMPARE(inhibitCalls(session.named(sessionManagerName)).size(), 3);
        QTRY_COMPARE(inhibitCalls(session.named(freedesktopName)).size(), 3);
        const QStringList toSessionManager = inhibitCalls(session.named(sessionManagerName));
        const QStringList toScreenSaver = inhibitCalls(session.named(freedesktopName));
        QCOMPARE(toSessionManager.value(0), sessionManagerInhibit);
        QCOMPARE(toScreenSaver.value(0), screenSaverInhibit);
        QCOMPARE(toSessionManager.value(2), QStringLiteral("Inhibit Morvane|0|%1|8").arg(shown));
        QCOMPARE(toScreenSaver.value(2), QStringLiteral("Inhibit Morvane|") + shown);
    }

    // MARK: following the services' owners

    void aServiceThatComesBackIsAskedAgain_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("restarted");
        QTest::addColumn<bool>("fallbackMeanwhile");
        // ksmserver ends and comes back: nothing else keeps the session awake meanwhile.
        QTest::newRow("KDE's screen saver") << "KDE" << freedesktopName << true;
        QTest::newRow("MATE's session manager") << "MATE" << sessionManagerName << true;
        // GNOME: the one that stays holds it meanwhile.
        QTest::newRow("GNOME's session manager") << "GNOME" << sessionManagerName << false;
        QTest::newRow("GNOME's proxy") << "GNOME" << freedesktopName << false;
    }
    void aServiceThatComesBackIsAskedAgain()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, restarted);
        QFETCH(bool, fallbackMeanwhile);
        desktop::Session session = desktop::start(desktop, sessionAddress());
        QVERIFY(session.isServing());
        const FakeDesktopService::Shape shape = session.named(restarted)->fake().shape();
        const QString inhibitCall = restarted == sessionManagerName ? sessionManagerInhibit : screenSaverInhibit;
        const QString releaseCall = restarted == sessionManagerName ? QStringLiteral("Uninhibit 40")
                                                                    : QStringLiteral("UnInhibit 40");
        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *seen = fallback.get();
        DesktopIdleInhibitor inhibitor(m_session, std::move(fallback));
        SleepGuard guard(inhibitor);
        guard.hold(true);
        QTRY_COMPARE(inhibitCalls(session.named(restarted)), QStringList{inhibitCall});
        for (const QString &name : {sessionManagerName, freedesktopName}) {
            if (session.named(name))   // each holds its cookie
                QTRY_COMPARE(session.named(name)->fake().heldCookies().size(), 1);
        }
        QTRY_VERIFY(seen->active.isEmpty());
        // What the fallback did while the first answers were on their way.
        const qsizetype requestedBefore = seen->requests.size();
        const qsizetype releasedBefore = seen->released.size();

        end(session, restarted);
        if (fallbackMeanwhile)
            QTRY_COMPARE(seen->active.size(), 1);
        const FakeService back(sessionAddress(), shape);
        QVERIFY(back.isServing());
        QTRY_COMPARE(inhibitCalls(&back), QStringList{inhibitCall});
        QTRY_VERIFY(seen->active.isEmpty());
        QCOMPARE(seen->requests.size() - requestedBefore, fallbackMeanwhile ? 1 : 0);
        QVERIFY(guard.isHolding());

        // Released where it is now held, with the newcomer's own cookie.
        guard.hold(false);
        QTRY_COMPARE(inhibitCalls(&back), (QStringList{inhibitCall, releaseCall}));
        for (const QString &stayed : {sessionManagerName, freedesktopName}) {
            if (stayed != restarted && session.named(stayed))   // asked once, released once
                QTRY_COMPARE(inhibitCalls(session.named(stayed)).size(), 2);
        }
        QCOMPARE(seen->released.size() - releasedBefore, fallbackMeanwhile ? 1 : 0);
    }

    void aNewOwnerThatRefusesDoesNotCount()
    {
        auto saver = std::make_unique<FakeService>(sessionAddress(), desktop::kdeScreenSaver());
        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *seen = fallback.get();
        DesktopIdleInhibitor inhibitor(m_session, std::move(fallback));
        SleepGuard guard(inhibitor);
        guard.hold(true);
        QTRY_VERIFY(seen->active.isEmpty());
        saver.reset();
        QTRY_COMPARE(seen->active.size(), 1);

        // Refusing from the start: the inhibitor hears of it only in the event loop.
        FakeService refusing(sessionAddress(), desktop::kdeScreenSaver());
        refusing.fake().setRefusing(true);
        QTRY_COMPARE(inhibitCalls(&refusing), QStringList{screenSaverInhibit});
        settle(&refusing);
        QCOMPARE(seen->active.size(), 1);

        guard.hold(false);
        QVERIFY(seen->active.isEmpty());
        settle(&refusing);
        QCOMPARE(inhibitCalls(&refusing), QStringList{screenSaverInhibit});
    }

    void theFallbackStepsBackForAServiceThatComes()
    {
        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *seen = fallback.get();
        DesktopIdleInhibitor inhibitor(m_session, std::move(fallback));
        {
            // Coming and going while nothing is held asks nothing.
            const desktop::Session before = desktop::start(QStringLiteral("GNOME"), sessionAddress());
            QTest::qWait(100);
            QVERIFY(inhibitCalls(before.named(sessionManagerName)).isEmpty());
        }
        SleepGuard guard(inhibitor);
        guard.hold(true);
        QCOMPARE(seen->active.size(), 1);

        const desktop::Session session = desktop::start(QStringLiteral("GNOME"), sessionAddress());
        QTRY_COMPARE(inhibitCalls(session.named(sessionManagerName)), QStringList{sessionManagerInhibit});
        QTRY_COMPARE(inhibitCalls(session.named(freedesktopName)), QStringList{screenSaverInhibit});
        QTRY_VERIFY(seen->active.isEmpty());
        QCOMPARE(seen->released.size(), 1);

        guard.hold(false);
        QTRY_COMPARE(inhibitCalls(session.named(sessionManagerName)).value(1), QStringLiteral("Uninhibit 40"));
        QTRY_COMPARE(inhibitCalls(session.named(freedesktopName)).value(1), QStringLiteral("UnInhibit 40"));
        QCOMPARE(seen->released.size(), 1);
        QCOMPARE(seen->requests.size(), 1);
    }

    void everyReplacedOwnerGivesItsCookieBack_data()
    {
        QTest::addColumn<QString>("service");
        QTest::newRow("screen saver") << freedesktopName;
        QTest::newRow("session manager") << sessionManagerName;
    }
    void everyReplacedOwnerGivesItsCookieBack()
    {
        QFETCH(QString, service);
        const FakeDesktopService::Shape shape =
            service == freedesktopName ? desktop::kdeScreenSaver() : desktop::sessionManager();
        std::vector<std::unique_ptr<FakeService>> owners;
        owners.push_back(FakeService::replacing(sessionAddress(), shape));
        QVERIFY(owners.back()->isServing());
        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *seen = fallback.get();
        DesktopIdleInhibitor inhibitor(m_session, std::move(fallback));
        SleepGuard guard(inhibitor);
        guard.hold(true);
        QTRY_COMPARE(owners.back()->fake().heldCookies().size(), 1);

        // Three others take the name in turn (`--replace`); each one replaced stays on the bus.
        for (int i = 0; i < 3; ++i) {
            owners.push_back(FakeService::replacing(sessionAddress(), shape));
            QVERIFY(owners.back()->isServing());
            QTRY_COMPARE(owners.back()->fake().heldCookies().size(), 1);
            QTRY_VERIFY(owners.at(owners.size() - 2)->fake().heldCookies().isEmpty());
        }
        QTRY_VERIFY(seen->active.isEmpty());

        guard.hold(false);
        for (const auto &owner : owners) {
            QTRY_VERIFY(owner->fake().heldCookies().isEmpty());
            QCOMPARE(inhibitCalls(owner.get()).size(), 2);   // asked once, given back once
        }
    }

    void unknownCookieIsIgnored()
    {
        const desktop::Session session = desktop::start(QStringLiteral("GNOME"), sessionAddress());
        DesktopIdleInhibitor inhibitor(m_session, nullptr);
        inhibitor.uninhibit(12345);
        settle(session.named(sessionManagerName));
        settle(session.named(freedesktopName));
        QVERIFY(session.named(sessionManagerName)->calls().isEmpty());
        QVERIFY(session.named(freedesktopName)->calls().isEmpty());
    }

    // MARK: services that keep us waiting

    void anAnswerIsAwaitedWithoutWaiting_data()
    {
        QTest::addColumn<bool>("givesCookie");      // answers with a cookie of its own
        QTest::addColumn<QVariantList>("otherAnswer");
        QTest::addColumn<QString>("answeredWhen"); // "held", "released", "gone"
        QTest::newRow("a cookie while held") << true << QVariantList() << "held";
        QTest::newRow("a cookie after the release") << true << QVariantList() << "released";
        QTest::newRow("a cookie after the inhibitor is gone") << true << QVariantList() << "gone";
        QTest::newRow("text") << false << QVariantList{QStringLiteral("40")} << "held";
        QTest::newRow("signed number") << false << QVariantList{qint32(40)} << "held";
        QTest::newRow("two numbers") << false << QVariantList{quint32(40), quint32(41)} << "held";
        QTest::newRow("nothing") << false << QVariantList() << "held";
        QTest::newRow("text after the release") << false << QVariantList{QStringLiteral("40")} << "released";
    }
    void anAnswerIsAwaitedWithoutWaiting()
    {
        QFETCH(bool, givesCookie);
        QFETCH(QVariantList, otherAnswer);
        QFETCH(QString, answeredWhen);
        const FakeService saver(sessionAddress(), desktop::kdeScreenSaver());
        saver.fake().setWithholding(true);
        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *seen = fallback.get();
        auto inhibitor = std::make_unique<DesktopIdleInhibitor>(m_session, std::move(fallback));

        QElapsedTimer clock;
        clock.start();
        const auto cookie = inhibitor->inhibit(QStringLiteral("Morvane"), reason);
        // Back before the answer: waiting would take as long as the service sits on the call.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(cookie.has_value());
        QCOMPARE(seen->active.size(), 1);   // the fallback holds while the service sits on the call
        QTRY_COMPARE(saver.calls(), QStringList{screenSaverInhibit});

        if (answeredWhen == u"released")
            inhibitor->uninhibit(*cookie);
        else if (answeredWhen == u"gone")
            inhibitor.reset();
        if (givesCookie)
            saver.fake().answerWithheld();
        else
            saver.fake().answerWithheld(otherAnswer);
        if (answeredWhen == u"held") {
            if (givesCookie) {
                QTRY_VERIFY(seen->active.isEmpty());   // the cookie counts: the fallback steps back
            } else {
                settle(&saver);
                QCOMPARE(seen->active.size(), 1);
            }
            inhibitor->uninhibit(*cookie);
        }

        // A cookie goes back to the service whenever it comes; anything else holds nothing.
        if (givesCookie) {
            QTRY_COMPARE(saver.calls(), (QStringList{screenSaverInhibit, QStringLiteral("UnInhibit 40")}));
        } else {
            settle(&saver);
            QCOMPARE(saver.calls(), QStringList{screenSaverInhibit});
        }
        QVERIFY(saver.fake().heldCookies().isEmpty());
    }

    void ownersThatSitOnTheCallKeepNothing()
    {
        auto fallback = std::make_unique<FakeDisplaySleepInhibitor>();
        FakeDisplaySleepInhibitor *seen = fallback.get();
        DesktopIdleInhibitor inhibitor(m_session, std::move(fallback));
        SleepGuard guard(inhibitor);
        // Five screen savers, each replacing the last; each sits on the call and answers only once
        // the next has the name: by then it is no longer the one to hold it.
        std::vector<std::unique_ptr<FakeService>> owners;
        for (int i = 0; i < 5; ++i) {
            owners.push_back(FakeService::replacing(sessionAddress(), desktop::kdeScreenSaver()));
            QVERIFY(owners.back()->isServing());
            owners.back()->fake().setWithholding(true);
            if (i == 0)
                guard.hold(true);
            QTRY_COMPARE(inhibitCalls(owners.back().get()), QStringList{screenSaverInhibit});
            if (i > 0)
                owners.at(i - 1)->fake().answerWithheld();
        }
        QVERIFY(guard.isHolding());
        QCOMPARE(seen->active.size(), 1);

        // The owner of now answers: that cookie counts, the others went back at once.
        owners.back()->fake().answerWithheld();
        QTRY_VERIFY(seen->active.isEmpty());
        for (int i = 0; i < 4; ++i)
            QTRY_VERIFY(owners.at(i)->fake().heldCookies().isEmpty());
        QCOMPARE(owners.back()->fake().heldCookies().size(), 1);

        guard.hold(false);
        QTRY_VERIFY(owners.back()->fake().heldCookies().isEmpty());
        QCOMPARE(seen->active.size(), 0);
    }

    // MARK: user activity

    void userActivityReachesServiceAndNextDeclarer()
    {
        const FakeService saver(sessionAddress(), desktop::kdeScreenSaver());
        auto next = std::make_unique<FakeUserActivity>();
        FakeUserActivity *seen = next.get();
        ScreenSaverActivity activity(m_session, std::move(next));

        activity.declare(QStringLiteral("Morvane"));
        QTRY_COMPARE(saver.calls(), QStringList{QStringLiteral("SimulateUserActivity")});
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

    // MARK: screen lock

    void eachDesktopsOwnScreenSaverLocks_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::newRow("GNOME") << "GNOME";
        QTest::newRow("MATE") << "MATE";
        QTest::newRow("KDE") << "KDE";
        QTest::newRow("Cinnamon") << "Cinnamon";
    }
    void eachDesktopsOwnScreenSaverLocks()
    {
        QFETCH(QString, desktop);
        const desktop::Session session = desktop::start(desktop, sessionAddress());
        QVERIFY(session.isServing());
        {
            // GNOME's proxy answers GetActive with an error: that is no lock.
            SessionWatcher watcher(m_session, QDBusConnection(QString()));
            QVERIFY(!watcher.isScreenLocked());
            QSignalSpy locked(&watcher, &SessionSignals::screenLocked);
            QSignalSpy unlocked(&watcher, &SessionSignals::screenUnlocked);

            session.locker->setActive(true);
            QTRY_COMPARE(locked.size(), 1);
            QVERIFY(watcher.isScreenLocked());
            session.locker->setActive(false);
            QTRY_COMPARE(unlocked.size(), 1);
            QCOMPARE(locked.size(), 1);   // KDE's second path repeats the news, nothing more
            QVERIFY(!watcher.isScreenLocked());
        }

        // Started behind a locked screen: known at once, and the unlock still ends it.
        session.locker->setActive(true);
        SessionWatcher watcher(m_session, QDBusConnection(QString()));
        QVERIFY(watcher.isScreenLocked());
        QSignalSpy unlocked(&watcher, &SessionSignals::screenUnlocked);
        session.locker->setActive(false);
        QTRY_COMPARE(unlocked.size(), 1);
        QVERIFY(session.locker->calls().contains(QStringLiteral("GetActive")));
    }

    void theDesktopsOwnLockCommandIsSeen()
    {
        const desktop::Session session = desktop::start(QStringLiteral("GNOME"), sessionAddress());
        SessionWatcher watcher(m_session, QDBusConnection(QString()));
        QSignalSpy locked(&watcher, &SessionSignals::screenLocked);
        // As `org.gnome.ScreenSaver.Lock` from the desktop's own menu.
        const QDBusMessage reply = m_session.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver"),
            QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("Lock")));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(locked.size(), 1);
    }

    void signalsFromOtherSendersAreIgnored()
    {
        FakeService owner(sessionAddress(), desktop::kdeScreenSaver());
        // Same path and interface, but this connection does not own the service's name.
        ServedObject impostor(sessionAddress(), QString(), QStringLiteral("/other"), std::make_unique<QObject>());
        SessionWatcher watcher(m_session, QDBusConnection(QString()));
        QSignalSpy locked(&watcher, &SessionSignals::screenLocked);

        impostor.emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"), freedesktopName,
                            QStringLiteral("ActiveChanged"), {true});
        // The owner's signals, sent afterwards, prove the impostor's had its chance to arrive.
        owner.announce(false);
        owner.announce(true);
        QTRY_COMPARE(locked.size(), 1);
        QTest::qWait(50);
        QCOMPARE(locked.size(), 1);
    }

    void aScreenSaverThatLeavesTheBusNoLongerLocks()
    {
        auto session = std::make_unique<desktop::Session>(desktop::start(QStringLiteral("MATE"), sessionAddress()));
        SessionWatcher watcher(m_session, QDBusConnection(QString()));
        QSignalSpy unlocked(&watcher, &SessionSignals::screenUnlocked);
        session->locker->setActive(true);
        QTRY_VERIFY(watcher.isScreenLocked());
        // mate-screensaver ends (a crash, a restart of the panel) without saying unlocked.
        session.reset();
        QTRY_COMPARE(unlocked.size(), 1);
        QVERIFY(!watcher.isScreenLocked());
    }

    void aNewScreenSaverIsAskedForItsState()
    {
        SessionWatcher watcher(m_session, QDBusConnection(QString()));
        QSignalSpy locked(&watcher, &SessionSignals::screenLocked);
        // Comes up already active, announcing nothing.
        const FakeService saver(sessionAddress(), desktop::mateScreenSaver(), true);
        QTRY_COMPARE(locked.size(), 1);
    }

    // MARK: login manager

    void loginManagerDeliversSleepWakeAndOurSessionsLock()
    {
        System system;
        QVERIFY(system.isUp());
        SessionWatcher watcher(QDBusConnection(QString()), system.connection);
        QCOMPARE(watcher.sessionPath(), FakeLogin::sessionPath());

        QSignalSpy sleeping(&watcher, &SessionSignals::willSleep);
        QSignalSpy waking(&watcher, &SessionSignals::didWake);
        QSignalSpy locked(&watcher, &SessionSignals::screenLocked);
        QSignalSpy unlocked(&watcher, &SessionSignals::screenUnlocked);

        system.login->prepareForSleep(true);
        QTRY_COMPARE(sleeping.size(), 1);
        QCOMPARE(waking.size(), 0);
        system.login->prepareForSleep(false);
        QTRY_COMPARE(waking.size(), 1);

        // Another user's session locking is none of our business.
        system.login->sendLockOfAnotherSession();
        system.login->sendUnlock();
        system.login->sendLock();
        QTRY_COMPARE(locked.size(), 1);
        QCOMPARE(unlocked.size(), 0);   // it was not locked yet
        system.login->sendUnlock();
        QTRY_COMPARE(unlocked.size(), 1);
        QCOMPARE(sleeping.size(), 1);
    }

    void lockersEndTheLockThroughTheHint_data()
    {
        QTest::addColumn<bool>("valueSent");
        QTest::newRow("hint in the announcement") << true;
        QTest::newRow("hint invalidated, read again") << false;
    }
    void lockersEndTheLockThroughTheHint()
    {
        QFETCH(bool, valueSent);
        System system;
        QVERIFY(system.isUp());
        SessionWatcher watcher(QDBusConnection(QString()), system.connection);
        QSignalSpy locked(&watcher, &SessionSignals::screenLocked);
        QSignalSpy unlocked(&watcher, &SessionSignals::screenUnlocked);
        const auto setHint = [&](bool hint) {
            if (valueSent)
                system.login->setLockedHint(hint);
            else
                system.login->invalidateLockedHint(hint);
        };

        // `loginctl lock-session`: logind's Lock, the locker's hint; the unlock is the hint alone.
        system.login->sendLock();
        setHint(true);
        QTRY_COMPARE(locked.size(), 1);
        setHint(false);
        QTRY_COMPARE(unlocked.size(), 1);
        QVERIFY(!watcher.isScreenLocked());

        // A locker that sets only the hint locks as well.
        setHint(true);
        QTRY_COMPARE(locked.size(), 2);
    }

    void aHintSetBeforeTheStartIsKnownAtOnce()
    {
        System system;
        QVERIFY(system.isUp());
        system.login->setLockedHint(true);
        SessionWatcher watcher(QDBusConnection(QString()), system.connection);
        QVERIFY(watcher.isScreenLocked());
    }

    void lockedWhileAnySourceSaysSo()
    {
        System system;
        QVERIFY(system.isUp());
        const desktop::Session session = desktop::start(QStringLiteral("GNOME"), sessionAddress());
        SessionWatcher watcher(m_session, system.connection);
        QSignalSpy unlocked(&watcher, &SessionSignals::screenUnlocked);

        // Each step waits for the last: the two sources send on connections of their own.
        system.login->setLockedHint(true);
        QTRY_VERIFY(watcher.isScreenLocked());
        session.locker->setActive(true);
        QTest::qWait(100);
        // The shell says unlocked; the session still says locked.
        session.locker->setActive(false);
        QTest::qWait(100);
        QVERIFY(watcher.isScreenLocked());
        QCOMPARE(unlocked.size(), 0);
        system.login->setLockedHint(false);
        QTRY_COMPARE(unlocked.size(), 1);

        // And the other way round: the hint goes first, the shell still shows its lock.
        session.locker->setActive(true);
        QTRY_VERIFY(watcher.isScreenLocked());
        system.login->setLockedHint(true);
        QTest::qWait(100);
        system.login->setLockedHint(false);
        QTest::qWait(100);
        QVERIFY(watcher.isScreenLocked());
        session.locker->setActive(false);
        QTRY_COMPARE(unlocked.size(), 2);
    }

    void missingBusesObserveNothingQuietly()
    {
        // The test environment's system bus address points nowhere.
        const QDBusConnection deadSystem = QDBusConnection::systemBus();
        QVERIFY(!deadSystem.isConnected());
        SessionWatcher watcher(QDBusConnection(QString()), deadSystem);
        QVERIFY(watcher.sessionPath().isEmpty());
        QVERIFY(!watcher.isScreenLocked());
    }
};

QTEST_GUILESS_MAIN(TestDesktopServices)
#include "test_desktop_services.moc"
