/*
 * Tests the D-Bus adaptor by sending real method calls over the session bus from a second
 * connection and checking the replies and the actions they cause. An `Intents` object built on a
 * fake clock and a fake action recorder is registered once in `initTestCase`; each call then
 * appears in `actions.calls` as a short string such as "start 1800". Replies are compared in
 * German, because the German catalogue is installed before registration. The service answers on
 * the test thread, so every call is sent asynchronously and waited for with the event loop
 * running. The test that hands the bus name over must run last, since afterwards this process no
 * longer owns the name.
 */
#include "System/Intents.h"

#include "support/FakeClock.h"
#include "support/fakes/FakeAppActions.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace morvane;

// Drives the real adaptor through the session bus, as a script or the desktop would.
class TestIntents : public QObject
{
    Q_OBJECT

    test::FakeClock clock;
    // Records each action as a text entry in `calls` and holds the on/off state in `enabled`,
    // which `Toggle` and `Status` read.
    test::FakeAppActions actions;
    // Declared after `clock` and `actions`, so both are constructed before `intents` is built from
    // them.
    Intents intents{actions, clock};
    QTranslator german; // the German catalogue, for its singular forms
    // A second session-bus connection, separate from the default one `intents` registers on, so
    // calls travel through the bus daemon as they would from another process.
    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));

    // The service answers on this thread, so a blocking call would wait for itself.
    QDBusMessage dbusCall(const char *interface, const QString &method, const QVariantList &args = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(Intents::serviceName, Intents::objectPath,
                                                              QString::fromLatin1(interface), method);
        message.setArguments(args);
        // The bus timeout is 5000 ms while the loop below allows up to 600 × 10 ms = 6 s, so the
        // call is answered or timed out before the loop gives up.
        QDBusPendingCall pending = caller.asyncCall(message, 5000);
        for (int i = 0; i < 600 && !pending.isFinished(); ++i)
            QTest::qWait(10);
        return pending.reply();
    }

private slots:
    void initTestCase()
    {
        // Loaded from the resource file; the test fails at once if the catalogue is missing.
        QVERIFY(german.load(QStringLiteral(":/i18n/morvane_de.qm")));
        QCoreApplication::installTranslator(&german);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(intents.registerOn(QDBusConnection::sessionBus()));
        QVERIFY(caller.isConnected());
    }

    void init()
    {
        // Resets the fake before each test, so every test sees no earlier calls and the state off.
        actions.calls.clear();
        actions.enabled = false;
    }

    void startAnswersWithTheDialog_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("dialog");
        // Minutes become seconds in the recorded call: 45 gives 2700, and 1440, a full day, gives
        // 86400. Zero means no limit and records a bare "start".
        QTest::newRow("no limit") << 0 << "start" << "Morvane hält deinen Computer wach.";
        QTest::newRow("one minute") << 1 << "start 60" << "Morvane hält deinen Computer 1 Minute lang wach.";
        QTest::newRow("45 minutes") << 45 << "start 2700" << "Morvane hält deinen Computer 45 Minuten lang wach.";
        QTest::newRow("a day") << 1440 << "start 86400" << "Morvane hält deinen Computer 1440 Minuten lang wach.";
    }

    void startAnswersWithTheDialog()
    {
        QFETCH(int, minutes);
        QFETCH(QString, call);
        QFETCH(QString, dialog);
        // A plain int argument travels as D-Bus type 'i'.
        QDBusReply<QString> reply = dbusCall("app.morvane.Intents", QStringLiteral("Start"), {minutes});
        QVERIFY2(reply.isValid(), qPrintable(reply.error().message()));
        QCOMPARE(reply.value(), dialog);
        QCOMPARE(actions.calls, QStringList{call});
    }

    void startRefusesMinutesOutOfRange_data()
    {
        QTest::addColumn<int>("minutes");
        // Only 0 through 1440 minutes are accepted; -1 and 1441 are refused.
        QTest::newRow("negative") << -1;
        QTest::newRow("above a day") << 1441;
        // INT_MAX times 60 does not fit in an int; the reply must still be InvalidArgs with
        // nothing run.
        QTest::newRow("huge") << std::numeric_limits<int>::max();
    }

    void startRefusesMinutesOutOfRange()
    {
        QFETCH(int, minutes);
        QDBusMessage reply = dbusCall("app.morvane.Intents", QStringLiteral("Start"), {minutes});
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        QVERIFY(actions.calls.isEmpty());
        // A refused start leaves the state off.
        QVERIFY(!actions.enabled);
    }

    void stopToggleAndStatus()
    {
        QDBusReply<QString> stopped = dbusCall("app.morvane.Intents", QStringLiteral("Stop"));
        // Stop answers with a sentence; Toggle and Status answer with the new and current state.
        QCOMPARE(stopped.value(), QStringLiteral("Morvane ist aus."));
        QDBusReply<bool> toggled = dbusCall("app.morvane.Intents", QStringLiteral("Toggle"));
        QCOMPARE(toggled.value(), true);
        QDBusReply<bool> status = dbusCall("app.morvane.Intents", QStringLiteral("Status"));
        QCOMPARE(status.value(), true);
        // Status records no call: two entries, from Stop and the first Toggle.
        QCOMPARE(actions.calls.size(), 2); // asking changes nothing
        toggled = dbusCall("app.morvane.Intents", QStringLiteral("Toggle"));
        // Starting from off, the first Toggle gave true and this second one gives false.
        QCOMPARE(toggled.value(), false);
        QCOMPARE(actions.calls, (QStringList{"stop", "toggle", "toggle"}));
    }

    // The commands the settings window offers to copy really reach the actions.
    void commandLinesWork_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("call");
        // "30" as a Start argument reaches the actions as 30 minutes, i.e. 1800 seconds.
        QTest::newRow("start") << "Start" << "30" << "start 1800";
        QTest::newRow("filter") << "SetFocusFilter" << "true" << "focusChanged 1";
    }

    void commandLinesWork()
    {
        QFETCH(QString, method);
        QFETCH(QString, arguments);
        QFETCH(QString, call);
        // `commandLine` yields a quoted command; splitting it must give a word list whose first
        // word is the gdbus program.
        QStringList command = QProcess::splitCommand(Intents::commandLine(method, arguments));
        QCOMPARE(command.first(), QStringLiteral("gdbus"));
        QProcess gdbus;
        QSignalSpy finished(&gdbus, &QProcess::finished);
        // `takeFirst` removes the program name, leaving only its arguments.
        gdbus.start(command.takeFirst(), command);
        // This thread answers the call, so wait with the event loop running.
        QVERIFY(finished.wait(10000));
        // On failure, gdbus's error output is shown as the message.
        QVERIFY2(gdbus.exitCode() == 0, gdbus.readAllStandardError().constData());
        QCOMPARE(actions.calls, QStringList{call});
    }

    void focusFilter()
    {
        QCOMPARE(dbusCall("app.morvane.Intents", QStringLiteral("SetFocusFilter"), {true}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(dbusCall("app.morvane.Intents", QStringLiteral("SetFocusFilter"), {false}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(actions.calls, (QStringList{"focusChanged 1", "focusChanged 0"}));
    }

    void applicationActivateAndOpen()
    {
        // Activate with an empty platform-data map shows the popover.
        QCOMPARE(dbusCall("org.freedesktop.Application", QStringLiteral("Activate"), {QVariantMap()}).type(),
                 QDBusMessage::ReplyMessage);
        // The unknown morvane URL and the https URL are skipped, while the other two run in order,
        // and the reply is still a success.
        const QStringList urls{"morvane://start?min=30", "morvane://nonsense", "https://example.org", "morvane://toggle"};
        QCOMPARE(dbusCall("org.freedesktop.Application", QStringLiteral("Open"), {urls, QVariantMap()}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(actions.calls, (QStringList{"showPopover", "start 1800", "toggle"}));
    }

    void wrongArgumentsAreAnsweredWithTheSignature_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");
        // The error names the signature the method expects: 'i' for Start, '' for Stop, 'b' for
        // SetFocusFilter and 'asa{sv}' for Open.
        QTest::newRow("Start with text") << "app.morvane.Intents" << "Start" << QVariantList{QStringLiteral("45")} << "'i'";
        QTest::newRow("Start with nothing") << "app.morvane.Intents" << "Start" << QVariantList{} << "'i'";
        QTest::newRow("Stop with a number") << "app.morvane.Intents" << "Stop" << QVariantList{3} << "''";
        QTest::newRow("focus filter with a number") << "app.morvane.Intents" << "SetFocusFilter" << QVariantList{1} << "'b'";
        QTest::newRow("Open with one text") << "org.freedesktop.Application" << "Open"
                                            << QVariantList{QStringLiteral("morvane://start")} << "'asa{sv}'";
        // With no interface named, Toggle is still found, and the extra argument is refused
        // against its empty signature.
        QTest::newRow("no interface named") << "" << "Toggle" << QVariantList{true} << "''";
    }
    void wrongArgumentsAreAnsweredWithTheSignature()
    {
        QFETCH(QString, interface);
        QFETCH(QString, method);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        // `dbusCall` takes the interface as a C string, hence the Latin-1 conversion.
        const QDBusMessage reply = dbusCall(interface.toLatin1().constData(), method, args);
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        QVERIFY2(reply.errorMessage().contains(QStringLiteral("signature ") + expected), qPrintable(reply.errorMessage()));
        // A refused call runs no action.
        QVERIFY(actions.calls.isEmpty());
    }

    void unknownMethodsAndIntrospection()
    {
        QCOMPARE(dbusCall("app.morvane.Intents", QStringLiteral("Reboot")).errorName(),
                 QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
        // Introspection must list both the app's own interface and org.freedesktop.Application.
        const QDBusMessage xml = dbusCall("org.freedesktop.DBus.Introspectable", QStringLiteral("Introspect"));
        QCOMPARE(xml.type(), QDBusMessage::ReplyMessage);
        const QString text = xml.arguments().value(0).toString();
        QVERIFY(text.contains(QStringLiteral("<method name=\"SetFocusFilter\">")));
        QVERIFY(text.contains(QStringLiteral("<interface name=\"org.freedesktop.Application\">")));
    }

    void openTakesABoundedNumberOfURLs_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("run");
        QTest::addColumn<bool>("refused");
        QTest::newRow("under the limit") << 3 << 3 << false;
        // Exactly `maxURLsPerCall` URLs all run.
        QTest::newRow("at the limit") << int(Intents::maxURLsPerCall) << int(Intents::maxURLsPerCall) << false;
        // Told no, the caller knows that nothing ran and may send them again.
        QTest::newRow("just over the limit") << int(Intents::maxURLsPerCall) + 1 << 0 << true;
        // Over the limit the whole call is refused rather than cut short.
        QTest::newRow("far over the limit") << 5000 << 0 << true;
    }
    void openTakesABoundedNumberOfURLs()
    {
        QFETCH(int, count);
        QFETCH(int, run);
        QFETCH(bool, refused);
        const QStringList urls(count, QStringLiteral("morvane://toggle"));
        const QDBusMessage reply = dbusCall("org.freedesktop.Application", QStringLiteral("Open"), {urls, QVariantMap()});
        QCOMPARE(actions.calls.size(), run);
        if (refused) {
            QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"));
            // The error text names the number of URLs received.
            QVERIFY2(reply.errorMessage().contains(QStringLiteral("none of the %1 was run").arg(count)),
                     qPrintable(reply.errorMessage()));
        } else {
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        }
    }

    void applicationActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("parameter");
        QTest::addColumn<QString>("call"); // empty: refused
        // The parameter list is the 'av' of ActivateAction: empty starts with no limit, a variant
        // holding 20 gives 1200 seconds.
        QTest::newRow("start") << "start" << QVariantList{} << "start";
        QTest::newRow("start 20") << "start" << QVariantList{QVariant::fromValue(QDBusVariant(20))} << "start 1200";
        // Zero minutes, a text parameter and an unknown action name are each refused with
        // InvalidArgs.
        QTest::newRow("start 0") << "start" << QVariantList{QVariant::fromValue(QDBusVariant(0))} << "";
        QTest::newRow("start text") << "start" << QVariantList{QVariant::fromValue(QDBusVariant(QStringLiteral("20")))} << "";
        QTest::newRow("stop") << "stop" << QVariantList{} << "stop";
        QTest::newRow("toggle") << "toggle" << QVariantList{} << "toggle";
        QTest::newRow("unknown") << "reboot" << QVariantList{} << "";
    }

    void applicationActions()
    {
        QFETCH(QString, action);
        QFETCH(QVariantList, parameter);
        QFETCH(QString, call);
        QDBusMessage reply = dbusCall("org.freedesktop.Application", QStringLiteral("ActivateAction"),
                                  {action, parameter, QVariantMap()});
        if (call.isEmpty()) {
            QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
            QVERIFY(actions.calls.isEmpty());
        } else {
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            QCOMPARE(actions.calls, QStringList{call});
        }
    }

    // Last: it gives the name away.
    void aSecondOwnerTakesTheNameOnceItIsFree()
    {
        // A second named connection, standing in for a second running instance.
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
        test::FakeAppActions otherActions;
        Intents second(otherActions, clock);
        // Registering while the name is owned still succeeds; it only logs this warning, and the
        // second object takes the name once it is free.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Another client owns the bus name")));
        QVERIFY(second.registerOn(other));
        const auto owner = [this] { return caller.interface()->serviceOwner(Intents::serviceName).value(); };
        // Until released, the name belongs to the default session connection.
        QCOMPARE(owner(), QDBusConnection::sessionBus().baseService());

        QVERIFY(QDBusConnection::sessionBus().interface()->unregisterService(Intents::serviceName));
        // The name passes to the other connection asynchronously, so the comparison is retried
        // until it holds.
        QTRY_COMPARE(owner(), other.baseService());
        // A call to the service name now reaches the second object's actions, not the first's.
        QCOMPARE(dbusCall("app.morvane.Intents", QStringLiteral("Toggle")).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(otherActions.calls, QStringList{QStringLiteral("toggle")});
        QVERIFY(actions.calls.isEmpty());
        // Closes the named connection this test opened.
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
    }
};

// Builds a main without a GUI application; D-Bus and the event loop need no windows.
QTEST_GUILESS_MAIN(TestIntents)
#include "test_intents.moc"
