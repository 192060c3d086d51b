// `make run`'s launcher: without a display it starts a virtual one for the program, and
// whatever it started is gone once it returns, however the program ended. A stand-in program
// in a temporary prefix reports what it was given and ends as each case wants.
#include <QDir>
#include <QFile>
#include <QProcess>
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

    // An installed "morvane" that writes its display, its hint, its process number and whether
    // an X server listens on that display while it runs, then runs the given shell line.
    static bool installStandIn(const QTemporaryDir &prefix, const QString &then)
    {
        QDir().mkpath(prefix.filePath(QStringLiteral("bin")));
        QFile program(prefix.filePath(QStringLiteral("bin/morvane")));
        if (!program.open(QIODevice::WriteOnly))
            return false;
        program.write(QStringLiteral("#!/bin/sh\n"
                                     "up=down; [ -S \"/tmp/.X11-unix/X${DISPLAY#:}\" ] && up=up\n"
                                     "echo \"$DISPLAY $MORVANE_UNSEEN_DISPLAY $$ $up\" > \"%1/seen\"\n"
                                     "%2\n")
                          .arg(prefix.path(), then)
                          .toUtf8());
        program.close();
        return program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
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
};

QTEST_GUILESS_MAIN(TestRunInstalled)
#include "test_run_installed.moc"
