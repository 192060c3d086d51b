/*
 * Tests BusOwnerProgram, which reports the process name of whoever owns a bus name. The first test
 * owns and releases the name through a second connection of this same process, so the expected
 * name is this process's own comm, and it checks one nameChanged per change. The second test
 * points BusOwnerProgram at a fake process table, whose name differs from the real one.
 */
#include "Platform/freedesktop/BusOwnerProgram.h"

#include <QDBusConnection>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace morvane;

// The program behind a bus name, on the private session bus: this test process owns the name
// through a second connection, as a panel would.
class TestBusOwnerProgram : public QObject
{
    Q_OBJECT

private slots:
    void namesTheOwnersProcessAsItComesAndGoes();
    void readsTheNameFromTheProcessTable();
};

namespace {

const QString kService = QStringLiteral("org.kde.StatusNotifierWatcher");

// Reads the kernel's name for this process, or returns an empty string if /proc/self/comm cannot
// be opened.
QString ownProcessName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

} // namespace

void TestBusOwnerProgram::namesTheOwnersProcessAsItComesAndGoes()
{
    // The name is owned from a second named connection with its own unique name, but from the same
    // process.
    QDBusConnection panel = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
    // The guard disconnects even when a QVERIFY returns early.
    auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("panel")); });
    QVERIFY(panel.isConnected());

    BusOwnerProgram program(QDBusConnection::sessionBus(), kService);
    QCOMPARE(program.name(), QString());
    QSignalSpy changes(&program, &StatusHostProgram::nameChanged);

    QVERIFY(panel.registerService(kService));
    QTRY_COMPARE(program.name(), ownProcessName());
    QVERIFY(!program.name().isEmpty());
    // Exactly one nameChanged is expected per change of owner; the release below makes it two.
    QCOMPARE(changes.size(), 1);

    QVERIFY(panel.unregisterService(kService));
    QTRY_COMPARE(program.name(), QString());
    QCOMPARE(changes.size(), 2);
}

void TestBusOwnerProgram::readsTheNameFromTheProcessTable()
{
    // The name the kernel keeps for the owner's process id, under the process table given.
    QTemporaryDir proc;
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QVERIFY(QDir(proc.path()).mkpath(pid));
    // Writes <pid>/comm under the temporary directory, with a name unlike the real one, so a match
    // proves the given directory was read.
    QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
    QVERIFY(comm.open(QIODevice::WriteOnly));
    comm.write("xapp-sn-watcher\n");
    comm.close();

    QDBusConnection panel = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
    auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("panel")); });
    // The name is owned before BusOwnerProgram is built, so its name must be right at
    // construction, with no QTRY wait.
    QVERIFY(panel.registerService(kService));
    BusOwnerProgram program(QDBusConnection::sessionBus(), kService, proc.path());
    QCOMPARE(program.name(), QStringLiteral("xapp-sn-watcher"));
    panel.unregisterService(kService);
}

QTEST_GUILESS_MAIN(TestBusOwnerProgram)
#include "test_bus_owner_program.moc"
