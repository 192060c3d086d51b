// The built program's ways in and out, each run on an X server and a bus of this test's own
// with a fresh home: information requests, a missing display, every quit path with input held
// down, the X server going away, and quits while start-up is still waiting.
#include "../Platform/FakeDesktopServices.h"
#include "Model/UserDefaults.h"
#include "support/OwnXServer.h"
#include "support/PrivateBus.h"
#include "support/ShownWindows.h"
#include "support/XKeyboard.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>

#include <xcb/xcb.h>

using namespace morvane::test;

namespace {

// The bus name the program takes once it is up; the tests poll for it to know start-up has reached
// the bus, and check that it is absent after an information request.
const QString serviceName = QStringLiteral("app.morvane.Morvane");

// Pointer buttons 1-3 and the Shift, Lock, Control and Alt modifiers of a pointer query's mask.
constexpr quint16 heldMask = XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3
                             | XCB_KEY_BUT_MASK_SHIFT | XCB_KEY_BUT_MASK_CONTROL | XCB_KEY_BUT_MASK_MOD_1;

// What the X server holds down right now, as every client sees it.
class HeldInput
{
public:
    // xcb_connect with a null name opens the display named by DISPLAY in this process's
    // environment, the same value environment() passes to the program.
    HeldInput() : m_x(xcb_connect(nullptr, nullptr)) {}
    ~HeldInput() { xcb_disconnect(m_x); }

    // Queries the pointer on the first screen's root window, whose reply mask carries the
    // server-wide button and modifier state, then keeps only the bits in heldMask.
    quint16 now() const
    {
        // A broken connection or a missing reply gives 0xffff rather than 0, so a check that
        // nothing is held cannot pass on a failed query.
        if (xcb_connection_has_error(m_x))
            return 0xffff;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(m_x, xcb_query_pointer(m_x, root), nullptr);
        // Bits outside heldMask, such as Mod2, are dropped: a mask of 0x110 (Button 1 plus Mod2)
        // becomes 0x100, and Mod2 alone becomes 0.
        const quint16 mask = reply ? reply->mask & heldMask : 0xffff;
        // The reply is allocated by xcb and must be released with free; free(nullptr) does
        // nothing.
        free(reply);
        return mask;
    }

private:
    xcb_connection_t *m_x;
};

double awakeSeconds(const QString &settingsPath)
{
    QSettings settings(settingsPath, QSettings::IniFormat);
    const QJsonObject days =
        QJsonDocument::fromJson(settings.value(QStringLiteral("stats.days.v1")).toString().toUtf8()).object();
    double awake = 0;
    for (const auto &day : days)
        awake += day.toObject().value(QStringLiteral("awakeSeconds")).toDouble();
    return awake;
}

} // namespace

// init() gives each test a fresh temporary home and its own X server, while the bus is started
// once for the whole run. Every launched process goes into started, so cleanup() can kill and
// delete it whether or not the test passed.
class TestE2eLifecycle : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    morvane::test::PrivateBus bus;
    QString busAddress;
    std::unique_ptr<OwnXServer> x;
    // Each process is parented to the test object and is also deleted explicitly in cleanup(),
    // after which the list is cleared.
    QList<QProcess *> started;

    // The settings file these tests read and write for the program. It lies under the
    // XDG_CONFIG_HOME that environment() sets, so every test starts without one.
    QString settingsPath() const { return home->path() + QStringLiteral("/config/Morvane/Morvane.conf"); }

    // Starts from the system environment and points HOME, the XDG directories and the session bus
    // at this test's own. DISPLAY is read at each call, so it follows whatever this process has in
    // DISPLAY at that moment.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home->path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home->path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        return env;
    }

    // If MORVANE_BINARY_DIR is unset, this yields a root-relative path, and initTestCase fails on
    // the existence check.
    static QString binary() { return qEnvironmentVariable("MORVANE_BINARY_DIR") + QStringLiteral("/src/App/morvane"); }

    // connectToBus with the same connection name returns the already open connection, so repeated
    // calls in polling loops do not open new ones.
    QDBusConnection connection() const { return QDBusConnection::connectToBus(busAddress, QStringLiteral("lifecycle")); }

    // Settings as a user would have them; the install notice stays away unless a test wants it.
    void writeSettings(const QByteArray &config, bool dismissInstallNotice = true)
    {
        // clear() drops every key, including statistics, so each test starts from exactly these
        // values.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.clear();
        settings.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("de")});
        if (dismissInstallNotice)
            settings.setValue(QStringLiteral("installLocation.dismissed"), true);
        settings.setValue(QStringLiteral("didPromptAccessibility"), true);
        // An empty config leaves config.v1 absent instead of storing an empty string.
        if (!config.isEmpty())
            settings.setValue(QStringLiteral("config.v1"), QString::fromUtf8(config));
    }

    // An empty environment means "use environment()", so a caller cannot launch with a truly empty
    // one. start() is asynchronous, and the process may not be running yet when this returns.
    QProcess *launch(const QStringList &arguments = {}, QProcessEnvironment env = {})
    {
        auto *process = new QProcess(this);
        started.append(process);
        process->setProcessEnvironment(env.isEmpty() ? environment() : env);
        process->start(binary(), arguments);
        return process;
    }

    // Polls every 50 ms for up to 20 s. The out parameter is set even on failure, and the process
    // is already in started, so cleanup() still kills it.
    bool launchAndWaitForTheBusName(QProcess *&process, const QStringList &arguments = {})
    {
        process = launch(arguments);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            if (connection().interface()->isServiceRegistered(serviceName))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // kill() is used because QProcess::terminate can only send SIGTERM, and these tests also need
    // SIGHUP. The result is true when the signal was delivered.
    static bool sendSignal(QProcess *process, int signal) { return ::kill(pid_t(process->processId()), signal) == 0; }

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(binary()));
        busAddress = bus.address();
        QVERIFY(!busAddress.isEmpty());
    }

    // A new temporary home per test is what lets runningHereFromTheNoticeKeepsTheProgramRunning
    // expect no settings file at all.
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        x = std::make_unique<OwnXServer>();
        QVERIFY(x->isRunning());
    }

    // Programs still running are killed and waited for before the X server is reset, so the server
    // is not torn down under them.
    void cleanup()
    {
        for (QProcess *process : std::as_const(started)) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
            delete process;
        }
        started.clear();
        x.reset();
    }

    void informationRequestsAnswerWithoutADisplay_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--help") << "--help" << "morvane://open";
        QTest::newRow("-h") << "-h" << "Usage: morvane";
        // MORVANE_VERSION is a string literal macro, joined to "morvane " at compile time.
        QTest::newRow("--version") << "--version" << "morvane " MORVANE_VERSION;
    }
    // DISPLAY is removed, so passing shows that these arguments are answered before any display is
    // needed, and that the program exits without taking the bus name.
    void informationRequestsAnswerWithoutADisplay()
    {
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QProcessEnvironment env = environment();
        env.remove(QStringLiteral("DISPLAY"));
        QProcess *process = launch({argument}, env);
        QVERIFY(process->waitForFinished(10000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(QString::fromUtf8(process->readAllStandardOutput()).contains(expected));
        QVERIFY(!connection().interface()->isServiceRegistered(serviceName));
    }

    // "none" leaves DISPLAY unset; ":4093" names a display number that this test never starts a
    // server on.
    void withoutAnX11DisplayItSaysSo_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("none") << QString();
        QTest::newRow("dead") << QStringLiteral(":4093");
    }
    void withoutAnX11DisplayItSaysSo()
    {
        QFETCH(QString, display);
        QProcessEnvironment env = environment();
        // QT_QPA_PLATFORM is removed so the platform choice comes from DISPLAY alone, not from
        // whatever the test runner set.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (display.isEmpty())
            env.remove(QStringLiteral("DISPLAY"));
        else
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess *process = launch({}, env);
        QVERIFY(process->waitForFinished(10000));
        // A message and an exit code, not Qt's abort and its core dump.
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 1);
        const QString error = QString::fromUtf8(process->readAllStandardError());
        // QVERIFY2 prints the captured stderr when the expected wording is missing.
        QVERIFY2(error.contains(QStringLiteral("needs an X11 display")) && error.contains(QStringLiteral("Wayland")),
                 qPrintable(error));
    }

    // Each row pairs a different held input with a different quit path: SIGTERM, SIGHUP, or the
    // bus quit request.
    void everyQuitLetsGoOfHeldInput_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("quit");
        // A 15 s idle delay with activateOnLaunch set, so the program is switched on at start and
        // acts as soon as the idle delay has passed.
        const QByteArray clicks = R"({"idleDelay":15,"interval":600,"clickCount":5,"clickButton":"%1","activateOnLaunch":true})";
        const QByteArray key = R"({"idleDelay":15,"interval":600,"keyPressEnabled":true,"keyPress":"%1","activateOnLaunch":true})";
        // The copy is needed because replace() edits in place and clicks is const.
        QTest::newRow("SIGTERM, left button") << QByteArray(clicks).replace("%1", "left") << "SIGTERM";
        QTest::newRow("SIGHUP, control key") << QByteArray(key).replace("%1", "control") << "SIGHUP";
        QTest::newRow("quit request, middle button") << QByteArray(clicks).replace("%1", "middle") << "quit request";
    }
    // Waits until the program holds a button or key down, quits it at that moment by the row's
    // path, and then requires a normal exit with nothing still held on the X server.
    void everyQuitLetsGoOfHeldInput()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, quit);
        writeSettings(config);
        QProcess *app = nullptr;
        QVERIFY(launchAndWaitForTheBusName(app));

        // A quit request from another program, made ready so it goes out the moment it is needed.
        QDBusMessage request = QDBusMessage::createSignal(QStringLiteral("/app/morvane/Notifications"),
                                                          QStringLiteral("app.morvane.Notifications"),
                                                          QStringLiteral("Notification"));
        // The notification signal carries the quit action's name and a second argument "1".
        request << QStringLiteral("app.morvane.single-instance.quit") << QStringLiteral("1");
        // Taken before the polling loop, so the send below does not first have to connect.
        QDBusConnection busConnection = connection();

        // Nobody touches this display, so the first move comes after the 15 s idle delay;
        // the quit goes out while its button or key is down.
        HeldInput held;
        // Nothing may be held before the program acts, or the seen check below would be
        // meaningless.
        QCOMPARE(held.now(), quint16(0));
        QElapsedTimer waited;
        waited.start();
        quint16 seen = 0;
        // Polls about every 0.5 ms, stopping as soon as anything is held, after 40 s, or once the
        // program has exited.
        while (!seen && waited.elapsed() < 40000 && app->state() == QProcess::Running) {
            seen = held.now();
            if (!seen)
                QThread::usleep(500);
        }
        QVERIFY2(seen, "the program never held a button or key down");
        if (quit == u"SIGTERM")
            QVERIFY(sendSignal(app, SIGTERM));
        else if (quit == u"SIGHUP")
            QVERIFY(sendSignal(app, SIGHUP));
        else
            QVERIFY(busConnection.send(request));

        QVERIFY(app->waitForFinished(10000));
        // NormalExit shows the signal was handled by the program; being killed by the default
        // action would report CrashExit.
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        QCOMPARE(held.now(), quint16(0));
    }

    void everyQuitReleasesTheIdleInhibitor_data()
    {
        QTest::addColumn<QString>("quit");
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("quit request") << "quit request";
    }
    // A fake MATE session records each call the program makes to its session manager. The test
    // requires one inhibit call after start and an Uninhibit as the second call after quitting by
    // the row's path.
    void everyQuitReleasesTheIdleInhibitor()
    {
        QFETCH(QString, quit);
        // MATE: the session manager takes the inhibition, and no screen saver service does.
        const desktop::Session session = desktop::start(QStringLiteral("MATE"), busAddress);
        QVERIFY(session.isServing());
        const FakeService &manager = *session.named(QStringLiteral("org.gnome.SessionManager"));
        writeSettings(R"({"activateOnLaunch":true})");
        QProcess *app = nullptr;
        QVERIFY(launchAndWaitForTheBusName(app));
        QTRY_VERIFY_WITH_TIMEOUT(manager.calls().size() == 1, 10000);
        // The recorded call string must end with "|8"; the failure message prints the whole call.
        QVERIFY2(manager.calls().first().endsWith(u"|8"), qPrintable(manager.calls().first()));

        if (quit == u"SIGTERM") {
            QVERIFY(sendSignal(app, SIGTERM));
        } else {
            QDBusMessage request = QDBusMessage::createSignal(QStringLiteral("/app/morvane/Notifications"),
                                                              QStringLiteral("app.morvane.Notifications"),
                                                              QStringLiteral("Notification"));
            request << QStringLiteral("app.morvane.single-instance.quit") << QStringLiteral("1");
            QVERIFY(connection().send(request));
        }
        QVERIFY(app->waitForFinished(10000));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        // value(1) returns an empty string when fewer than two calls were recorded, so the
        // comparison fails instead of indexing out of range.
        QCOMPARE(manager.calls().value(1), QStringLiteral("Uninhibit 40"));
    }

    // After about 2.5 s switched on, the X server is stopped under the program. The program must
    // exit normally and leave at least 2 s of awake time in the stored statistics.
    void losingTheXServerSavesTheStatistics()
    {
        writeSettings(R"({"activateOnLaunch":true})");
        QProcess *app = nullptr;
        QVERIFY(launchAndWaitForTheBusName(app));
        QTest::qWait(2500);
        // As an X logout does: the server goes first, with the session still switched on.
        x.reset();
        QVERIFY(app->waitForFinished(10000));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        const double awake = awakeSeconds(settingsPath());
        QVERIFY2(awake >= 2, qPrintable(QString::number(awake)));
    }

    void aQuitDuringTheInstallNoticeStoresNothing()
    {
        // The build tree is no install place, so the notice comes up.
        writeSettings({}, false);
        QProcess *app = launch();
        // Waits up to 20 s for the program to show any window of its own process.
        QTRY_VERIFY_WITH_TIMEOUT(!shownWindows(app->processId()).isEmpty(), 20000);
        QVERIFY(sendSignal(app, SIGTERM));
        QVERIFY(app->waitForFinished(5000));
        QCOMPARE(app->exitStatus(), QProcess::NormalExit);
        // Any of these three keys appearing would mean the program wrote settings after the quit.
        QCOMPARE(app->exitCode(), 0);
        // Neither the "run here" answer nor anything of a start-up that went on.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        QVERIFY(!settings.contains(QStringLiteral("installLocation.dismissed")));
        QVERIFY(!settings.contains(QStringLiteral("stats.days.v1")));
        QVERIFY(!settings.contains(QStringLiteral("config.v1")));
    }

    // A first start knows nothing yet: no settings file, no language chosen.
    void runningHereFromTheNoticeKeepsTheProgramRunning()
    {
        // Relies on init() having created a fresh home.
        QVERIFY(!QFile::exists(settingsPath()));
        QProcess *app = launch();
        QTRY_VERIFY_WITH_TIMEOUT(!shownWindows(app->processId()).isEmpty(), 20000);
        // Escape answers the notice with its escape button, "Trotzdem hier starten".
        QTest::qWait(300);
        {
            // Scoped so the Keyboard object is destroyed right after the tap, before the waits
            // that follow.
            Keyboard keyboard;
            keyboard.tap(keyboard.code(0xff1b));
        }
        // Answering the notice must lead to the bus name appearing and then the notice window
        // closing.
        QTRY_VERIFY_WITH_TIMEOUT(connection().interface()->isServiceRegistered(serviceName), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(shownWindows(app->processId()).isEmpty(), 5000);
        // Well past start-up and the notice's own window closing.
        QTest::qWait(3000);
        QCOMPARE(app->state(), QProcess::Running);
        QVERIFY(connection().interface()->isServiceRegistered(serviceName));
        QSettings settings(settingsPath(), QSettings::IniFormat);
        // The answer to the notice must be stored in the settings.
        QCOMPARE(settings.value(QStringLiteral("installLocation.dismissed")).toBool(), true);
    }

    // Without a chosen language the system's locale decides; one that names no language of
    // ours gets English, the neutral one.
    void theSystemLocaleChoosesTheRepliesLanguage_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reply");
        QTest::newRow("C") << "LC_ALL" << "C" << "Morvane is off.";
        QTest::newRow("POSIX") << "LC_ALL" << "POSIX" << "Morvane is off.";
        QTest::newRow("unoffered language") << "LC_ALL" << "sv_SE.UTF-8" << "Morvane is off.";
        QTest::newRow("German") << "LC_ALL" << "de_DE.UTF-8" << "Morvane ist aus.";
        QTest::newRow("French by LANGUAGE") << "LANGUAGE" << "fr:en" << "Morvane est désactivé.";
    }
    void theSystemLocaleChoosesTheRepliesLanguage()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, reply);
        writeSettings({});
        // writeSettings always stores a language, so it is removed afterwards to leave the choice
        // to the locale variables.
        QSettings(settingsPath(), QSettings::IniFormat).remove(QStringLiteral("AppleLanguages"));
        QProcessEnvironment env = environment();
        // All four locale variables are cleared first, so only the row's variable decides. For
        // LANGUAGE, "fr:en" lists French first.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        env.insert(variable, value);
        QProcess *app = launch({}, env);
        QTRY_VERIFY_WITH_TIMEOUT(connection().interface()->isServiceRegistered(serviceName), 20000);
        // The reply to the Stop call carries the program's text in the chosen language as its
        // first argument.
        QDBusMessage stop = QDBusMessage::createMethodCall(serviceName, QStringLiteral("/app/morvane/Morvane"),
                                                           QStringLiteral("app.morvane.Intents"), QStringLiteral("Stop"));
        // Blocks for at most 5 s. An error or timeout gives a message whose type is not
        // ReplyMessage.
        const QDBusMessage answer = connection().call(stop, QDBus::Block, 5000);
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(answer.arguments().value(0).toString(), reply);
        QVERIFY(sendSignal(app, SIGTERM));
        QVERIFY(app->waitForFinished(5000));
    }

    // A second instance started with -relaunchedFrom and the first one's process id stays running
    // while it waits. SIGTERM must end it within 1.5 s with exit code 0, and the first instance
    // must neither show a window nor stop.
    void aQuitEndsTheRelaunchWait()
    {
        writeSettings({});
        QProcess *old = nullptr;
        QVERIFY(launchAndWaitForTheBusName(old));
        QProcess *relaunched = launch({QStringLiteral("-relaunchedFrom"), QString::number(old->processId())});
        QVERIFY(relaunched->waitForStarted());
        QTest::qWait(2000);
        QCOMPARE(relaunched->state(), QProcess::Running);
        QVERIFY(sendSignal(relaunched, SIGTERM));
        // Gone at once, well before the wait's own 5 s, and without going on to ask the old
        // instance to show itself.
        QVERIFY(relaunched->waitForFinished(1500));
        QCOMPARE(relaunched->exitStatus(), QProcess::NormalExit);
        QCOMPARE(relaunched->exitCode(), 0);
        QTest::qWait(1000);
        // The extra second gives any late request to show the first instance time to produce a
        // window.
        QVERIFY(shownWindows(old->processId()).isEmpty());
        QCOMPARE(old->state(), QProcess::Running);
    }

    void urlsThatCannotBeHandedOverAreReported_data()
    {
        QTest::addColumn<bool>("quitWhileWaiting");
        QTest::newRow("wait runs out") << false;
        QTest::newRow("quit while waiting") << true;
    }
    // The first instance is put on no bus, so a second instance started with a URL has no one to
    // hand it to. Either it gives up and exits with an error naming the URL, or a SIGTERM during
    // its wait ends it at once.
    void urlsThatCannotBeHandedOverAreReported()
    {
        QFETCH(bool, quitWhileWaiting);
        writeSettings({});
        // The running instance is on no bus at all, so it never takes the name.
        QProcessEnvironment offBus = environment();
        // A socket path inside the temporary home that nothing listens on.
        offBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home->path()
                                                                  + QStringLiteral("/no-bus"));
        QProcess *running = launch({}, offBus);
        QVERIFY(running->waitForStarted());
        // Gives the off-bus instance 1.5 s so the check below shows it stayed up instead of
        // exiting at once.
        QTest::qWait(1500);
        QCOMPARE(running->state(), QProcess::Running);

        QProcess *newcomer = launch({QStringLiteral("morvane://start?min=30")});
        QVERIFY(newcomer->waitForStarted());
        if (quitWhileWaiting) {
            // Well into the wait (it lasts 10 s), the quit ends it and the process at once.
            QTest::qWait(2500);
            QCOMPARE(newcomer->state(), QProcess::Running);
            QVERIFY(sendSignal(newcomer, SIGTERM));
            QVERIFY(newcomer->waitForFinished(1500));
            QCOMPARE(newcomer->exitStatus(), QProcess::NormalExit);
            return;
        }
        // Up to 20 s, long enough for the 10 s wait to run out.
        QVERIFY(newcomer->waitForFinished(20000));
        QCOMPARE(newcomer->exitStatus(), QProcess::NormalExit);
        QVERIFY(newcomer->exitCode() != 0);
        const QString error = QString::fromUtf8(newcomer->readAllStandardError());
        QVERIFY2(error.contains(QStringLiteral("morvane://start?min=30")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestE2eLifecycle)
#include "test_e2e_lifecycle.moc"
