// Starts the built program on the test display with a bus and a home of its own, and drives it
// through the doors a user's scripts use: the morvane:// scheme on the command line, the D-Bus
// actions, the single-instance requests and SIGTERM.
#include "Model/UserDefaults.h"
#include "support/PrivateBus.h"
#include "support/ShownWindows.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestE2eApp : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // A bus of our own: the bus name is one per bus, and other tests share the session bus.
    morvane::test::PrivateBus bus;
    QString busAddress;
    QProcess app;

    // The program's settings file, wherever the settings door puts it under this home.
    QString settingsPath() const { return morvane::UserDefaults().fileName(); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        return env;
    }

    static QString binary()
    {
        return qEnvironmentVariable("MORVANE_BINARY_DIR") + QStringLiteral("/src/App/morvane");
    }

    QDBusConnection connection() const
    {
        return QDBusConnection::connectToBus(busAddress, QStringLiteral("e2e"));
    }

    QDBusMessage intents(const QString &method, const QVariantList &args = {}) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("app.morvane.Morvane"),
                                                           QStringLiteral("/app/morvane/Morvane"),
                                                           QStringLiteral("app.morvane.Intents"), method);
        call.setArguments(args);
        call.setAutoStartService(false);
        return connection().call(call, QDBus::Block, 5000);
    }

    bool status() const { return intents(QStringLiteral("Status")).arguments().value(0).toBool(); }

    static QJsonObject futureDays()
    {
        const QDate today = QDate::currentDate();
        return {
            {today.addDays(5).toString(Qt::ISODate), QJsonObject{{"awakeSeconds", 3600.5}, {"moves", 40}, {"sessions", 2}}},
            {today.addDays(9).toString(Qt::ISODate), QJsonObject{{"awakeSeconds", 120}, {"moves", 3}, {"sessions", 1}}},
        };
    }

    QDBusMessage openURLs(const QStringList &urls) const
    {
        QDBusMessage open = QDBusMessage::createMethodCall(QStringLiteral("app.morvane.Morvane"),
                                                           QStringLiteral("/app/morvane/Morvane"),
                                                           QStringLiteral("org.freedesktop.Application"),
                                                           QStringLiteral("Open"));
        open << urls << QVariantMap();
        open.setAutoStartService(false);
        return connection().call(open, QDBus::Block, 5000);
    }

    // The titles of the program's windows that are on screen, read from the X server.
    QStringList shownWindows() const { return morvane::test::shownWindows(app.processId()); }
    QString mappedFiles() const
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
        return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
    }
    // A newcomer: it must yield and end on its own.
    int launchAgain(const QStringList &arguments)
    {
        QProcess newcomer;
        newcomer.setProcessEnvironment(environment());
        newcomer.start(binary(), arguments);
        if (!newcomer.waitForFinished(20000)) {
            newcomer.kill();
            newcomer.waitForFinished();
            return -1;
        }
        return newcomer.exitStatus() == QProcess::NormalExit ? newcomer.exitCode() : -2;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // This process reads the program's settings through the same door, so it shares the home.
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        QVERIFY(settingsPath().startsWith(home.path()));
        QVERIFY(QFile::exists(binary()));
        busAddress = bus.address();
        QVERIFY(!busAddress.isEmpty());
        QVERIFY(connection().isConnected());

        // Run from the build tree without the install-place notice or the permission question,
        // in German whatever this machine's language, and with a "config.v1" that cannot be read.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("de")});
        settings.setValue(QStringLiteral("installLocation.dismissed"), true);
        settings.setValue(QStringLiteral("didPromptAccessibility"), true);
        settings.setValue(QStringLiteral("config.v1"), QStringLiteral("{\"idleDelay\": [broken"));
        // Days recorded while the clock was right, before it was set back.
        settings.setValue(QStringLiteral("stats.days.v1"), QString::fromUtf8(QJsonDocument(futureDays()).toJson(QJsonDocument::Compact)));
        settings.sync();

        app.setProcessEnvironment(environment());
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(binary());
        QVERIFY(app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(connection().interface()->isServiceRegistered(QStringLiteral("app.morvane.Morvane")),
                                 20000);
    }

    void startsOffWithTheSettingsUntouched()
    {
        QCOMPARE(intents(QStringLiteral("Status")).type(), QDBusMessage::ReplyMessage);
        QVERIFY(!status());
        QSettings settings(settingsPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("config.v1")).toString(), QStringLiteral("{\"idleDelay\": [broken"));
    }

    // What sits in the panel stays light: the views, Qt Quick and the package check's libcrypto
    // are loaded only when first wanted.
    void heavyLibrariesWaitUntilWanted()
    {
        const QString maps = mappedFiles();
        for (const char *library : {"libmorvane_ui.so", "libQt6Quick.so", "libQt6Qml.so", "libcrypto.so"})
            QVERIFY2(!maps.contains(QLatin1String(library)), library);
    }

    void aSecondLaunchYieldsAndTheFirstShowsItsPopover()
    {
        QVERIFY(shownWindows().isEmpty());
        QCOMPARE(launchAgain({}), 0);
        QCOMPARE(app.state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(!shownWindows().isEmpty(), 5000);
        QVERIFY(!status());
        QVERIFY(mappedFiles().contains(QLatin1String("libmorvane_ui.so")));
    }

    void settingsURLOpensTheSettingsWindow()
    {
        QCOMPARE(launchAgain({QStringLiteral("morvane://preferences")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(shownWindows().contains(QStringLiteral("Morvane – Einstellungen")), 10000);
    }

    void aSecondLaunchHandsOverItsURL()
    {
        QCOMPARE(launchAgain({QStringLiteral("morvane://start?min=30")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(status(), 5000);
        QCOMPARE(launchAgain({QStringLiteral("morvane://stop")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!status(), 5000);
    }

    void malformedURLsChangeNothing()
    {
        QCOMPARE(launchAgain({QStringLiteral("morvane://start?min=abc")}), 0);
        const QStringList urls{"morvane://start?until=25:00", "not a url", "morvane://reboot", "file:///etc/passwd"};
        QCOMPARE(openURLs(urls).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(app.state(), QProcess::Running);
        QVERIFY(!status());
    }

    // More than one call's worth: every one of them runs, and the newcomer says all went well.
    // An odd number of toggles leaves it on; had only the first 100 run, it would be off.
    void aSecondLaunchHandsOverEveryOneOfManyURLs()
    {
        QVERIFY(!status());
        QCOMPARE(launchAgain(QStringList(151, QStringLiteral("morvane://toggle"))), 0);
        QVERIFY(status());
        QCOMPARE(intents(QStringLiteral("Stop")).type(), QDBusMessage::ReplyMessage);
        QVERIFY(!status());
    }

    // Refused unread: the call is answered well within its timeout, nothing runs, and the
    // program goes on answering.
    void aURLOfTwentyMegabytesIsRefused()
    {
        QVERIFY(!status());
        const QString huge = QStringLiteral("morvane://toggle?") + QString(20 * 1024 * 1024, u'x');
        QCOMPARE(openURLs({huge}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(intents(QStringLiteral("Status")).type(), QDBusMessage::ReplyMessage);
        QVERIFY(!status());
        QCOMPARE(app.state(), QProcess::Running);
    }

    void dbusActionsAnswerWithTheirTexts()
    {
        QDBusMessage reply = intents(QStringLiteral("Start"), {45});
        QCOMPARE(reply.arguments().value(0).toString(), QStringLiteral("Morvane hält deinen Computer 45 Minuten lang wach."));
        QVERIFY(status());
        reply = intents(QStringLiteral("Start"), {1441});
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        QVERIFY(status());
        reply = intents(QStringLiteral("Stop"));
        QCOMPARE(reply.arguments().value(0).toString(), QStringLiteral("Morvane ist aus."));
        QVERIFY(!status());
        reply = intents(QStringLiteral("Toggle"));
        QCOMPARE(reply.arguments().value(0).toBool(), true);
    }

    void sigtermSavesTheAwakeTime()
    {
        // Switched on since the last step; let some awake time pass, then end it as a logout would.
        QVERIFY(status());
        QTest::qWait(2500);
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);

        QSettings settings(settingsPath(), QSettings::IniFormat);
        QJsonObject days = QJsonDocument::fromJson(settings.value(QStringLiteral("stats.days.v1")).toByteArray()).object();
        const QByteArray shown = QJsonDocument(days).toJson(QJsonDocument::Compact);
        // The days after today came through the start, the switch-ons and the saves as stored.
        const QJsonObject future = futureDays();
        for (auto it = future.constBegin(); it != future.constEnd(); ++it) {
            for (const char *member : {"awakeSeconds", "moves", "sessions"}) {
                QVERIFY2(days.value(it.key()).toObject().value(QLatin1String(member)).toDouble()
                             == it.value().toObject().value(QLatin1String(member)).toDouble(),
                         shown.constData());
            }
            days.remove(it.key());
        }
        QVERIFY2(!days.isEmpty(), shown.constData());
        double awake = 0;
        for (const auto &day : days)
            awake += day.toObject().value(QStringLiteral("awakeSeconds")).toDouble();
        QVERIFY2(awake >= 2, shown.constData());
        // Nobody assigned the settings, so the unreadable value is still there as it was.
        QCOMPARE(settings.value(QStringLiteral("config.v1")).toString(), QStringLiteral("{\"idleDelay\": [broken"));
    }

    void relaunchWaitsForThePredecessorAndOpensTheSettings()
    {
        QProcess old;
        old.setProcessEnvironment(environment());
        old.start(binary());
        QTRY_VERIFY_WITH_TIMEOUT(connection().interface()->isServiceRegistered(QStringLiteral("app.morvane.Morvane")),
                                 20000);
        QProcess relaunched;
        relaunched.setProcessEnvironment(environment());
        relaunched.start(binary(), {QStringLiteral("-relaunchedFrom"), QString::number(old.processId())});
        QVERIFY(relaunched.waitForStarted());
        // While the old instance runs, the new one waits instead of yielding.
        QTest::qWait(500);
        QCOMPARE(relaunched.state(), QProcess::Running);
        ::kill(pid_t(old.processId()), SIGTERM);
        QVERIFY(old.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(morvane::test::shownWindows(relaunched.processId()).contains(QStringLiteral("Morvane – Einstellungen")),
                                 10000);
        QCOMPARE(relaunched.state(), QProcess::Running);
        ::kill(pid_t(relaunched.processId()), SIGTERM);
        QVERIFY(relaunched.waitForFinished(10000));
        QCOMPARE(relaunched.exitCode(), 0);
    }

    void cleanupTestCase()
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
        }
    }
};

QTEST_GUILESS_MAIN(TestE2eApp)
#include "test_e2e_app.moc"
