/*
 * Tests DBusNotificationBus over the private session bus, with separate named connections standing
 * in for separate programs. One test reads the bus's debug statistics to check that listen() has
 * added its match rule by the time it returns. The others check that posted notifications arrive
 * with their name and object, and that foreign signals arrive with their argument types unchanged.
 * Results are filtered to names carrying this process's id.
 */
#include "Platform/freedesktop/DBusNotificationBus.h"

#include <QDBusMessage>
#include <QDBusArgument>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace morvane;

// Two connections to the private session bus stand for two programs. Other tests share the
// bus, so each notification name here is unique to this process.
class TestDBusNotificationBus : public QObject
{
    Q_OBJECT

    static QString unique(const char *name)
    {
        // For pid 1234, unique("show") gives "test.1234.show".
        return QStringLiteral("test.%1.%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(name));
    }

    static QList<QList<QVariant>> ours(const QSignalSpy &spy)
    {
        QList<QList<QVariant>> result;
        // unique("") gives the prefix "test.1234.", whose trailing dot keeps another process such
        // as pid 12345 from matching.
        const QString prefix = unique("");
        for (const auto &args : spy) {
            if (args[0].toString().startsWith(prefix))
                result.append(args);
        }
        return result;
    }

    // The match rules the bus holds for a connection, asked over another one; none when the
    // bus keeps no statistics.
    static std::optional<uint> matchRules(const QDBusConnection &asker, const QString &connection)
    {
        // Asks the bus's Debug.Stats interface about the given connection; an error reply or a
        // missing MatchRules entry gives nullopt.
        const QDBusMessage reply = asker.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.Debug.Stats"), QStringLiteral("GetConnectionStats"))
                                                  << connection);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        const QVariantMap stats = qdbus_cast<QVariantMap>(reply.arguments().first());
        if (!stats.contains(QStringLiteral("MatchRules")))
            return std::nullopt;
        return stats.value(QStringLiteral("MatchRules")).toUInt();
    }

private slots:
    // A notification sent the moment listen() has returned must find the rule in place. Fresh
    // connections each round, so each round races anew.
    void ruleIsInPlaceWhenListenReturns()
    {
        QDBusConnection asker = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("asker"));
        // 300 rounds, each on fresh connections.
        for (int round = 0; round < 300; ++round) {
            const QString name = QStringLiteral("listener-%1").arg(round);
            {
                QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
                // The count before listen() is the baseline; exactly one more rule must be there
                // as soon as listen() returns.
                const auto before = matchRules(asker, connection.baseService());
                if (!before)
                    QSKIP("the bus keeps no statistics");
                DBusNotificationBus receiver(connection);
                QVERIFY(receiver.listen());
                QCOMPARE(matchRules(asker, connection.baseService()), std::optional<uint>(*before + 1));
            }
            // The receiver and its connection handle are gone by the end of the inner block, so
            // the named connection can be dropped here.
            QDBusConnection::disconnectFromBus(name);
        }
    }

    void deliversNameAndObjectToOtherPrograms()
    {
        DBusNotificationBus receiver(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("a")));
        DBusNotificationBus sender(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("b")));
        QVERIFY(receiver.listen());
        QSignalSpy received(&receiver, &NotificationBus::received);
        sender.post(unique("show"), QStringLiteral("4711"));
        // Waits up to 5 seconds for delivery; only this process's names are counted.
        QTRY_COMPARE_WITH_TIMEOUT(ours(received).size(), 1, 5000);
        QCOMPARE(ours(received)[0][0].toString(), unique("show"));
        QCOMPARE(ours(received)[0][1], QVariant(QStringLiteral("4711")));
    }

    void foreignShapesArriveAsTheyAre()
    {
        DBusNotificationBus receiver(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("c")));
        QVERIFY(receiver.listen());
        QSignalSpy received(&receiver, &NotificationBus::received);
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("d"));
        // Sends the raw signal on the receiver's path, interface and member, skipping
        // DBusNotificationBus::post.
        const auto send = [&](const QVariantList &args) {
            QDBusMessage signal = QDBusMessage::createSignal(DBusNotificationBus::path, DBusNotificationBus::interface,
                                                             DBusNotificationBus::member);
            signal.setArguments(args);
            QVERIFY(other.send(signal));
        };
        send({unique("no-object")});
        send({unique("number-object"), 12});
        // A first argument that is not a string is expected to be dropped, which is why three
        // arrive out of four sent.
        send({42}); // no name: dropped
        send({unique("last"), QStringLiteral("x")});
        // All signals come from one connection and arrive in order, so once "last" has arrived the
        // earlier ones have too.
        QTRY_VERIFY_WITH_TIMEOUT(!ours(received).isEmpty() && ours(received).last()[0] == unique("last"), 5000);
        const auto got = ours(received);
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[0][0].toString(), unique("no-object"));
        // A signal with only a name arrives with an invalid object.
        QVERIFY(!got[0][1].isValid());
        // The number keeps its int type instead of being turned into a string.
        QCOMPARE(got[1][1].metaType(), QMetaType::fromType<int>());
        // Every received row, including other processes' rows, must carry a string name.
        for (const auto &args : received)
            QCOMPARE(args[0].metaType(), QMetaType::fromType<QString>());
    }
};

QTEST_GUILESS_MAIN(TestDBusNotificationBus)
#include "test_dbus_notification_bus.moc"
