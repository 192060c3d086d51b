/*
 * Checks the single-instance election and how it talks over the notification bus. `mayRun` decides
 * from the own process and the others, and `claim` runs that decision on a process table and posts
 * a show request when the own process loses. `listen` acts on show and quit requests, except those
 * carrying the own pid. Fakes stand in for the process table and the bus, and a last case runs two
 * real probe processes over the D-Bus session bus.
 */
#include "App/SingleInstance.h"

#include "support/fakes/FakeNotificationBus.h"
#include "support/fakes/FakeProcessTable.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace morvane;

using Processes = QList<InstanceProcess>;
// Registers the type so `InstanceProcess` can be used as a `QTest` data column.
Q_DECLARE_METATYPE(InstanceProcess)

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void election_data()
    {
        QTest::addColumn<InstanceProcess>("self");
        QTest::addColumn<Processes>("others");
        QTest::addColumn<bool>("mayRun");
        // An empty optional is an unknown start time.
        const std::optional<quint64> unknown;
        // The rows are read as {pid, start time}. The earlier start time may run; equal or unknown
        // times fall back to the lower pid.
        QTest::newRow("alone") << InstanceProcess{50, 100} << Processes{} << true;
        QTest::newRow("older other") << InstanceProcess{50, 100} << Processes{{60, 90}} << false;
        QTest::newRow("younger other") << InstanceProcess{50, 100} << Processes{{40, 110}} << true;
        // Both processes started at 100, so the lower pid, 50, wins.
        QTest::newRow("same time, lower pid wins") << InstanceProcess{50, 100} << Processes{{60, 100}} << true;
        QTest::newRow("same time, higher pid loses") << InstanceProcess{50, 100} << Processes{{40, 100}} << false;
        // The own time is unknown, so only the pids count: 50 is lower than 60 and wins, even
        // though the other's time of 90 is earlier.
        QTest::newRow("own time unknown, lower pid") << InstanceProcess{50, unknown} << Processes{{60, 90}} << true;
        QTest::newRow("own time unknown, higher pid") << InstanceProcess{50, unknown} << Processes{{40, 110}} << false;
        // With the other's time unknown, pid 40 beats 50.
        QTest::newRow("other time unknown, higher pid") << InstanceProcess{50, 100} << Processes{{40, unknown}} << false;
        // One older process is enough to lose: {80, 99} started before 100, even though {70, 120}
        // is younger.
        QTest::newRow("younger then older") << InstanceProcess{50, 100} << Processes{{70, 120}, {80, 99}} << false;
        QTest::newRow("all younger") << InstanceProcess{50, 100} << Processes{{70, 120}, {20, 101}} << true;
    }

    void election()
    {
        QFETCH(InstanceProcess, self);
        QFETCH(Processes, others);
        QFETCH(bool, mayRun);
        QCOMPARE(SingleInstance::mayRun(self, others), mayRun);
    }

    void claimPostsTheShowRequestOnlyWhenLosing()
    {
        test::FakeProcessTable processes;
        test::FakeNotificationBus bus;
        // Own pid 1000, started at 500, with no other processes: the claim succeeds and nothing is
        // posted.
        processes.own = {1000, 500};
        QVERIFY(SingleInstance::claim(processes, bus));
        QVERIFY(bus.posted.isEmpty());

        // The other process started at 400, earlier than 500. The claim now fails and posts
        // exactly one show request whose object is the own pid as a string.
        processes.others = {{900, 400}};
        QVERIFY(!SingleInstance::claim(processes, bus));
        QCOMPARE(bus.posted.size(), 1);
        QCOMPARE(bus.posted[0].name, QStringLiteral("app.morvane.single-instance.show"));
        QCOMPARE(bus.posted[0].object, QStringLiteral("1000"));

        // A newcomer that hands over URLs instead does not ask to show.
        QVERIFY(!SingleInstance::claim(processes, bus, false));
        // The count stays at 1: with the third argument false, no second request is posted.
        QCOMPARE(bus.posted.size(), 1);
    }

    void listenFiltersItsOwnRequests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("object");
        // The `acted` column records what the callbacks produced for each delivered request.
        QTest::addColumn<QString>("acted"); // "", "show" or "quit"
        // The own pid as a decimal string, the form a request's object carries.
        const QString own = QString::number(::getpid());
        QTest::newRow("show from another") << SingleInstance::showRequest << QVariant(QStringLiteral("1")) << "show";
        QTest::newRow("show from self") << SingleInstance::showRequest << QVariant(own) << "";
        QTest::newRow("show without object") << SingleInstance::showRequest << QVariant() << "show";
        // An integer object equal to the own pid still acts; only a matching string counts as the
        // request's own.
        QTest::newRow("show, number object") << SingleInstance::showRequest << QVariant(::getpid()) << "show";
        QTest::newRow("quit from another") << SingleInstance::quitRequest << QVariant(QStringLiteral("77")) << "quit";
        QTest::newRow("quit from self") << SingleInstance::quitRequest << QVariant(own) << "";
        QTest::newRow("other name") << QStringLiteral("app.morvane.other") << QVariant() << "";
    }

    void listenFiltersItsOwnRequests()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, object);
        QFETCH(QString, acted);
        test::FakeNotificationBus bus;
        QString seen;
        // Appending to `seen` makes a double call show up as "showshow" and fail the comparison.
        SingleInstance::listen(bus, [&] { seen += "show"; }, [&] { seen += "quit"; });
        QVERIFY(bus.listening);
        bus.deliver(name, object);
        QCOMPARE(seen, acted);
    }

    void twoRealProcesses()
    {
        QProcess first;
        // `PROBE_PATH` is a helper program set by the build. It prints "running" once it runs as
        // the instance.
        first.start(QStringLiteral(PROBE_PATH));
        QVERIFY(first.waitForStarted());
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(first.readLine().trimmed(), QByteArray("running"));

        QProcess second;
        second.start(QStringLiteral(PROBE_PATH));
        // The second probe loses the election, prints "yielded" and exits with code 3. Its show
        // request makes the first probe print "show".
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 3);
        QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("yielded"));
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(first.readLine().trimmed(), QByteArray("show"));

        // The quit request of another program ends the running instance the normal way.
        QDBusMessage quit = QDBusMessage::createSignal(QStringLiteral("/app/morvane/Notifications"),
                                                       QStringLiteral("app.morvane.Notifications"),
                                                       QStringLiteral("Notification"));
        // The object is this test's pid, not the probe's, so the probe does not filter the request
        // out as its own.
        quit << SingleInstance::quitRequest << QString::number(::getpid());
        QVERIFY(QDBusConnection::sessionBus().send(quit));
        // The first probe must end by a normal exit with code 0 after printing "quit".
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(first.readAllStandardOutput().trimmed(), QByteArray("quit"));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
