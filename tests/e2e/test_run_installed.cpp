// `make run`'s launcher: without a display it starts a virtual one for the program, and
// whatever it started is gone once it returns, however the program ended. A stand-in program
// in a temporary prefix reports what it was given and ends as each case wants.
#include "support/ShellScript.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestRunInstalled : public QObject
{
    Q_OBJECT

    static QString script()
    {
        return qEnvironmentVariable("MORVANE_SOURCE_DIR") + QStringLiteral("/scripts/run-installed.sh");
    }

    // An installed "morvane" that writes its bus address, then its display, its hint, its
    // process number and whether an X server listens on that display while it runs, then runs
    // the given shell line.
    static bool installStandIn(const QTemporaryDir &prefix, const QString &then)
    {
        QDir().mkpath(prefix.filePath(QStringLiteral("bin")));
        return morvane::test::writeShellScript(
            prefix.filePath(QStringLiteral("bin/morvane")),
            QStringLiteral("up=down; [ -S \"/tmp/.X11-unix/X${DISPLAY#:}\" ] && up=up\n"
                           "echo \"$DBUS_SESSION_BUS_ADDRESS\" > \"%1/bus\"\n"
                           "echo \"$DISPLAY $MORVANE_UNSEEN_DISPLAY $$ $up\" > \"%1/seen\"\n"
                           "%2")
                .arg(prefix.path(), then));
    }

    static QStringList seen(const QTemporaryDir &prefix)
    {
        QFile file(prefix.filePath(QStringLiteral("seen")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).trimmed().split(u' ');
    }

    // Whether an X server answers on the display.
    static bool displayAnswers(const QString &display)
    {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X") + display.mid(1);
        return QFile::exists(socket);
    }

    static QString busSeen(const QTemporaryDir &prefix)
    {
        QFile file(prefix.filePath(QStringLiteral("bus")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    // Whether a bus answers at the address, on a connection of its own.
    static bool busAnswers(const QString &address)
    {
        const QString name = QStringLiteral("probe");
        const bool connected = QDBusConnection::connectToBus(address, name).isConnected();
        QDBusConnection::disconnectFromBus(name);
        return connected;
    }

    static bool processExists(const QString &pid) { return ::kill(pid.toInt(), 0) == 0; }

private slots:
    void stopsWhatItStarted_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("signalTheScript");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("program ends by itself") << "exit 3" << false << 3;
        QTest::newRow("script ended by a signal") << "exec sleep 60" << true << 143;
    }
    void stopsWhatItStarted()
    {
        QFETCH(QString, then);
        QFETCH(bool, signalTheScript);
        QFETCH(int, exitCode);
        QTemporaryDir prefix;
        QVERIFY(installStandIn(prefix, then));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral("bash"), {script(), prefix.path()});
        QTRY_COMPARE_WITH_TIMEOUT(seen(prefix).size(), 4, 10000);
        const QStringList given = seen(prefix);
        // Checked by the program itself: one that ends at once takes the display with it.
        QVERIFY2(given[0].startsWith(u':') && given[3] == u"up", qPrintable(given.join(u' ')));
        // Nobody sees that display, so the program is told to ask nothing there.
        QCOMPARE(given[1], QStringLiteral("1"));

        if (signalTheScript)
            QVERIFY(::kill(pid_t(run.processId()), SIGTERM) == 0);
        // A program that ends by itself may have taken the script with it already.
        QVERIFY(run.state() == QProcess::NotRunning || run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), exitCode);
        QTRY_VERIFY_WITH_TIMEOUT(!displayAnswers(given[0]), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!processExists(given[2]), 5000);
    }

    // Without a display and a bus, it starts both and prints the line that lets another
    // terminal's URL commands and gdbus calls reach this instance.
    void saysHowToReachIt()
    {
        QTemporaryDir prefix;
        QTemporaryDir runtime; // no session bus socket in it
        QVERIFY(installStandIn(prefix, QStringLiteral("exec sleep 60")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral("bash"), {script(), prefix.path()});
        QTRY_COMPARE_WITH_TIMEOUT(seen(prefix).size(), 4, 10000);
        const QString display = seen(prefix).at(0);
        const QString bus = busSeen(prefix);
        QVERIFY(!bus.isEmpty());

        QByteArray output;
        const QRegularExpression exportLine(QStringLiteral("^\\s*export (.*)$"),
                                            QRegularExpression::MultilineOption);
        QRegularExpressionMatch match;
        QTRY_VERIFY_WITH_TIMEOUT(
            (match = exportLine.match(QString::fromUtf8(output += run.readAllStandardOutput()))).hasMatch(),
            10000);
        const QStringList assignments = match.captured(1).split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(assignments,
                 (QStringList{QStringLiteral("DISPLAY=") + display,
                              QStringLiteral("DBUS_SESSION_BUS_ADDRESS='%1'").arg(bus)}));
        QVERIFY(busAnswers(bus));

        QVERIFY(::kill(pid_t(run.processId()), SIGTERM) == 0);
        QVERIFY(run.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!busAnswers(bus), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!displayAnswers(display), 5000);
    }
};

QTEST_GUILESS_MAIN(TestRunInstalled)
#include "test_run_installed.moc"
