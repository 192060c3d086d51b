#include "System/Intents.h"

#include "support/FakeClock.h"
#include "support/fakes/FakeAppActions.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTest>

using namespace morvane;

// Drives the real adaptor through the session bus, as a script or the desktop would.
class TestIntents : public QObject
{
    Q_OBJECT

    test::FakeClock clock;
    test::FakeAppActions actions;
    Intents intents{actions, clock};
    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));

    // The service answers on this thread, so a blocking call would wait for itself.
    QDBusMessage dbusCall(const char *interface, const QString &method, const QVariantList &args = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(Intents::serviceName, Intents::objectPath,
                                                              QString::fromLatin1(interface), method);
        message.setArguments(args);
        QDBusPendingCall pending = caller.asyncCall(message, 5000);
        for (int i = 0; i < 600 && !pending.isFinished(); ++i)
            QTest::qWait(10);
        return pending.reply();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(intents.registerOn(QDBusConnection::sessionBus()));
        QVERIFY(caller.isConnected());
        // A second owner of the name is refused.
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
        test::FakeAppActions otherActions;
        Intents second(otherActions, clock);
        QTest::ignoreMessage(QtWarningMsg, "Cannot own the bus name app.morvane.Morvane");
        QVERIFY(!second.registerOn(other));
    }

    void init()
    {
        actions.calls.clear();
        actions.enabled = false;
    }

    void startAnswersWithTheDialog_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("no limit") << 0 << "start" << "Morvane hält deinen Mac wach.";
        QTest::newRow("45 minutes") << 45 << "start 2700" << "Morvane hält deinen Mac 45 Minuten lang wach.";
        QTest::newRow("a day") << 1440 << "start 86400" << "Morvane hält deinen Mac 1440 Minuten lang wach.";
    }

    void startAnswersWithTheDialog()
    {
        QFETCH(int, minutes);
        QFETCH(QString, call);
        QFETCH(QString, dialog);
        QDBusReply<QString> reply = dbusCall("app.morvane.Intents", QStringLiteral("Start"), {minutes});
        QVERIFY2(reply.isValid(), qPrintable(reply.error().message()));
        QCOMPARE(reply.value(), dialog);
        QCOMPARE(actions.calls, QStringList{call});
    }

    void startRefusesMinutesOutOfRange_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::newRow("negative") << -1;
        QTest::newRow("above a day") << 1441;
        QTest::newRow("huge") << std::numeric_limits<int>::max();
    }

    void startRefusesMinutesOutOfRange()
    {
        QFETCH(int, minutes);
        QDBusMessage reply = dbusCall("app.morvane.Intents", QStringLiteral("Start"), {minutes});
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        QVERIFY(actions.calls.isEmpty());
        QVERIFY(!actions.enabled);
    }

    void stopToggleAndStatus()
    {
        QDBusReply<QString> stopped = dbusCall("app.morvane.Intents", QStringLiteral("Stop"));
        QCOMPARE(stopped.value(), QStringLiteral("Morvane ist aus."));
        QDBusReply<bool> toggled = dbusCall("app.morvane.Intents", QStringLiteral("Toggle"));
        QCOMPARE(toggled.value(), true);
        QDBusReply<bool> status = dbusCall("app.morvane.Intents", QStringLiteral("Status"));
        QCOMPARE(status.value(), true);
        QCOMPARE(actions.calls.size(), 2); // asking changes nothing
        toggled = dbusCall("app.morvane.Intents", QStringLiteral("Toggle"));
        QCOMPARE(toggled.value(), false);
        QCOMPARE(actions.calls, (QStringList{"stop", "toggle", "toggle"}));
    }

    void focusFilter()
    {
        QCOMPARE(dbusCall("app.morvane.Intents", QStringLiteral("SetFocusFilter"), {true}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(dbusCall("app.morvane.Intents", QStringLiteral("SetFocusFilter"), {false}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(actions.calls, (QStringList{"focusChanged 1", "focusChanged 0"}));
    }

    void applicationActivateAndOpen()
    {
        QCOMPARE(dbusCall("org.freedesktop.Application", QStringLiteral("Activate"), {QVariantMap()}).type(),
                 QDBusMessage::ReplyMessage);
        const QStringList urls{"morvane://start?min=30", "morvane://nonsense", "https://example.org", "morvane://toggle"};
        QCOMPARE(dbusCall("org.freedesktop.Application", QStringLiteral("Open"), {urls, QVariantMap()}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(actions.calls, (QStringList{"showPopover", "start 1800", "toggle"}));
    }

    void applicationActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("parameter");
        QTest::addColumn<QString>("call"); // empty: refused
        QTest::newRow("start") << "start" << QVariantList{} << "start";
        QTest::newRow("start 20") << "start" << QVariantList{QVariant::fromValue(QDBusVariant(20))} << "start 1200";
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
};

QTEST_GUILESS_MAIN(TestIntents)
#include "test_intents.moc"
