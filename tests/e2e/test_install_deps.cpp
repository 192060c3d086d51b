// The dependency script on a fresh machine, where another package manager may hold apt's locks:
// it says it waits, runs apt only once the lock is free, and lets apt wait too. Stand-ins for
// dpkg-query (nothing installed), apt-get (records when and how it ran) and sudo come first on
// the PATH; the test itself holds a lock file the way dpkg does.
#include "support/ShellScript.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

class TestInstallDeps : public QObject
{
    Q_OBJECT

    static bool writeProgram(const QTemporaryDir &dir, const QString &name, const QString &body)
    {
        return morvane::test::writeShellScript(dir.filePath(QStringLiteral("bin/") + name), body);
    }

    // One line per apt-get run: milliseconds since the epoch, then its arguments.
    static QStringList aptRuns(const QTemporaryDir &dir)
    {
        QFile log(dir.filePath(QStringLiteral("apt.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // A write lock on the file, taken with fcntl as dpkg and apt take theirs; -1 on failure.
    static int holdLock(const QString &path)
    {
        const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(fd, F_SETLK, &lock) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

private slots:
    void waitsForTheLock_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("lock free") << false;
        QTest::newRow("lock held by another package manager") << true;
    }

    void waitsForTheLock()
    {
        QFETCH(bool, held);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
        QVERIFY(writeProgram(dir, QStringLiteral("dpkg-query"), QStringLiteral("exit 0")));
        QVERIFY(writeProgram(dir, QStringLiteral("sudo"), QStringLiteral("exec \"$@\"")));
        QVERIFY(writeProgram(dir, QStringLiteral("apt-get"),
                             QStringLiteral("echo \"$(date +%s%3N) $*\" >> \"%1\"")
                                 .arg(dir.filePath(QStringLiteral("apt.log")))));
        const QString lockFile = dir.filePath(QStringLiteral("lock-frontend"));
        QFile(lockFile).open(QIODevice::WriteOnly);
        int lock = -1;
        if (held) {
            lock = holdLock(lockFile);
            QVERIFY(lock >= 0);
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   dir.filePath(QStringLiteral("bin")) + u':' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("MORVANE_APT_LOCKS"),
                   lockFile + QStringLiteral(" ") + dir.filePath(QStringLiteral("absent-lock")));
        QProcess script;
        script.setProcessEnvironment(env);
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("bash"), {qEnvironmentVariable("MORVANE_SOURCE_DIR")
                                              + QStringLiteral("/scripts/install-deps.sh")});
        QByteArray output;
        qint64 releasedAt = 0;
        if (held) {
            // It says so while it waits, and runs nothing meanwhile.
            QTRY_VERIFY_WITH_TIMEOUT(
                (output += script.readAll()).contains("Waiting for another package manager"), 30000);
            QVERIFY2(output.contains(QByteArray::number(QCoreApplication::applicationPid())),
                     output.constData());
            QTest::qWait(1500);
            QVERIFY(aptRuns(dir).isEmpty());
            releasedAt = QDateTime::currentMSecsSinceEpoch();
            ::close(lock);
        }
        QVERIFY(script.waitForFinished(60000));
        output += script.readAll();
        QCOMPARE(script.exitCode(), 0);
        QCOMPARE(output.contains("Waiting"), held);

        const QStringList runs = aptRuns(dir);
        QCOMPARE(runs.size(), 2);
        for (const QString &run : runs) {
            const QStringList words = run.split(u' ');
            QVERIFY2(words.first().toLongLong() >= releasedAt, qPrintable(run));
            // apt waits as well, in case another one takes the lock after the script looked.
            QVERIFY2(words.indexOf(QStringLiteral("-o")) >= 0
                         && words.value(words.indexOf(QStringLiteral("-o")) + 1)
                                .startsWith(QStringLiteral("DPkg::Lock::Timeout=")),
                     qPrintable(run));
        }
        QCOMPARE(runs.at(0).split(u' ').contains(QStringLiteral("update")), true);
        QCOMPARE(runs.at(1).split(u' ').contains(QStringLiteral("install")), true);
    }
};

QTEST_GUILESS_MAIN(TestInstallDeps)
#include "test_install_deps.moc"
