/*
 * Tests a process table read from a /proc-like tree. It lists the other instances of this program
 * that run under the same HOME, answers whether a given pid is such an instance, and, against the
 * real /proc, finds this process. addProcess writes an exe link, a NUL-separated environ and a
 * stat line into one folder per pid. "self" stands for the table's own process. stat() assembles a
 * stat line with the start time as field 22.
 */
#include "Platform/procfs/ProcfsProcessTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace morvane;

// A /proc tree in a temporary folder: what each process runs, its home and its stat line.
class TestProcfsProcesses : public QObject
{
    Q_OBJECT

    QTemporaryDir root;

    void addProcess(const QString &name, const QString &executable, const QByteArray &home, const QByteArray &stat)
    {
        const QString dir = root.path() + u'/' + name;
        QVERIFY(QDir().mkpath(dir));
        // Only the link's target text is used, so the executable need not exist.
        QVERIFY(QFile::link(executable, dir + QStringLiteral("/exe")));
        QFile environ(dir + QStringLiteral("/environ"));
        QVERIFY(environ.open(QIODevice::WriteOnly));
        // environ entries end in NUL, and HOME sits between other entries, so it has to be found
        // by its key.
        environ.write(QByteArray("PATH=/usr/bin") + '\0' + "HOME=" + home + '\0' + "LANG=C" + '\0');
        QFile statFile(dir + QStringLiteral("/stat"));
        QVERIFY(statFile.open(QIODevice::WriteOnly));
        statFile.write(stat);
    }

    // Checked against the field comment below: the 18 numbers after the state are fields 4 to 21,
    // so start lands on field 22.
    static QByteArray stat(const char *pid, const char *comm, char state, const char *start)
    {
        // pid (comm) state, then fields 4 to 21, the start time (22) and more.
        return QByteArray(pid) + " (" + comm + ") " + state + " 1 1 1 0 -1 4194560 0 0 0 0 0 0 0 0 20 0 1 0 "
               + start + " 1000 100 18446744073709551615\n";
    }

private slots:
    void initTestCase()
    {
        // pid 10 running /usr/bin/morvane with HOME /home/u is the reference that others are
        // compared against.
        addProcess(QStringLiteral("self"), QStringLiteral("/usr/bin/morvane"), "/home/u", stat("10", "morvane", 'S', "900"));
        // Another path, but the same program name.
        addProcess(QStringLiteral("100"), QStringLiteral("/opt/x/morvane"), "/home/u", stat("100", "morvane", 'S', "500"));
        // A zombie, state Z, is not listed.
        addProcess(QStringLiteral("101"), QStringLiteral("/usr/bin/morvane"), "/home/u", stat("101", "morvane", 'Z', "600"));
        addProcess(QStringLiteral("102"), QStringLiteral("/usr/bin/editor"), "/home/u", stat("102", "editor", 'S', "400"));
        addProcess(QStringLiteral("103"), QStringLiteral("/usr/bin/morvane"), "/home/other", stat("103", "morvane", 'S', "300"));
        // The link target ends in " (deleted)" as for a replaced binary, and the comm contains
        // ')', giving "104 (odd) R (name) R 1 ..."; start 950 is only read correctly if fields are
        // counted from the last ')'.
        addProcess(QStringLiteral("104"), QStringLiteral("/usr/bin/morvane (deleted)"), "/home/u",
                   stat("104", "odd) R (name", 'R', "950"));
        // A stat line cut short after the state leaves the start time unknown.
        addProcess(QStringLiteral("105"), QStringLiteral("/usr/bin/morvane"), "/home/u", "105 (morvane) S truncated");
    }

    void listsSiblingsOnly()
    {
        ProcfsProcessTable table(root.path());
        const QList<InstanceProcess> others = table.otherInstances();
        QList<InstanceProcess> sorted = others;
        // The table promises no order, so pids are sorted before comparing.
        std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a.pid < b.pid; });
        // Another place of the same program counts, a zombie, another program and another
        // home do not; a replaced binary still counts and an unreadable start time is missing.
        const QList<InstanceProcess> expected{{100, 500}, {104, 950}, {105, std::nullopt}};
        QCOMPARE(sorted, expected);
    }

    void tellsWhetherAnInstanceRuns()
    {
        ProcfsProcessTable table(root.path());
        QVERIFY(table.isInstanceRunning(100));
        QVERIFY(!table.isInstanceRunning(101));
        QVERIFY(!table.isInstanceRunning(102));
        QVERIFY(!table.isInstanceRunning(999));
        // Zero and negative pids are refused, not looked up.
        QVERIFY(!table.isInstanceRunning(0));
        QVERIFY(!table.isInstanceRunning(-1));
    }

    void realProcHasThisProcess()
    {
        // The default constructor reads the real /proc.
        ProcfsProcessTable table;
        QCOMPARE(table.self().pid, qint64(::getpid()));
        QVERIFY(table.self().startTime.has_value());
        // Expects that no other copy of the test binary runs under the same HOME.
        QVERIFY(table.otherInstances().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProcfsProcesses)
#include "test_procfs_processes.moc"
