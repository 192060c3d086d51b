// The buses the tests run on start none of the machine's services. A desktop installed on the
// machine would otherwise start its portal, notification daemon or screen saver on them, and
// those would hold the names the tests' stand-ins need. A probe service put where a standard
// session bus looks for services shows whether the bus would start it.
#include "support/PrivateBus.h"
#include "support/ShellScript.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString probeName = QStringLiteral("app.morvane.test.Probe");
const QString busName = QStringLiteral("org.freedesktop.DBus");

// What one bus offers to start, and whether it started the probe when asked for it.
struct Seen
{
    QStringList activatable;
    bool probeStarted = false;
    QString failure;   // why the bus could not be asked
};

std::optional<QByteArray> variable(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void restore(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

class TestPrivateBuses : public QObject
{
    Q_OBJECT

    QTemporaryDir m_probe;

    QString dataDir() const { return m_probe.filePath(QStringLiteral("share")); }
    QString marker() const { return m_probe.filePath(QStringLiteral("started")); }

    // The probe's data folder ahead of the machine's, as a desktop session lists its own.
    QString dataDirs() const
    {
        return dataDir() + u':' + qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    }

    // The test desktop every test runs in: the bus of scripts/with-test-env.sh, asked from inside
    // by the script `ask`.
    Seen onTheTestDesktop() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs());
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(qEnvironmentVariable("MORVANE_SOURCE_DIR") + QStringLiteral("/scripts/with-test-env.sh"),
                  {m_probe.filePath(QStringLiteral("ask"))});
        Seen seen;
        if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            seen.failure = run.errorString() + u'\n' + QString::fromLocal8Bit(run.readAllStandardError());
            return seen;
        }
        // dbus-send writes "array [ name name ... ]", the names apart by white space.
        static const QRegularExpression name(QStringLiteral("[A-Za-z_][\\w-]*(\\.[\\w-]+)+"));
        for (auto match = name.globalMatch(QString::fromUtf8(run.readAllStandardOutput())); match.hasNext();)
            seen.activatable.append(match.next().captured());
        seen.probeStarted = QFile::exists(marker());
        return seen;
    }

    // A bus a test starts for itself (PrivateBus), while its process names the probe's folder
    // as its data folders.
    Seen onATestsOwnBus() const
    {
        // The daemon reads the folders as it starts; this process gets its own back right after.
        const std::optional<QByteArray> home = variable("XDG_DATA_HOME");
        const std::optional<QByteArray> dirs = variable("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", dataDir().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dataDirs().toLocal8Bit());
        morvane::test::PrivateBus bus;
        restore("XDG_DATA_HOME", home);
        restore("XDG_DATA_DIRS", dirs);

        Seen seen;
        const QString connectionName = QStringLiteral("probing");
        {
            QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), connectionName);
            if (!connection.isConnected()) {
                seen.failure = connection.lastError().message();
            } else {
                seen.activatable = connection.interface()->activatableServiceNames().value();
                // A started probe never answers: it only leaves its mark.
                connection.call(QDBusMessage::createMethodCall(probeName, QStringLiteral("/"), probeName,
                                                               QStringLiteral("Ping")),
                                QDBus::Block, 3000);
                seen.probeStarted = QFile::exists(marker());
            }
        }
        QDBusConnection::disconnectFromBus(connectionName);
        return seen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_probe.isValid());
        const QString services = dataDir() + QStringLiteral("/dbus-1/services");
        QVERIFY(QDir().mkpath(services));
        const QString program = m_probe.filePath(QStringLiteral("probe"));
        QVERIFY(morvane::test::writeShellScript(program, QStringLiteral("touch '%1'").arg(marker())));
        QFile service(services + u'/' + probeName + QStringLiteral(".service"));
        QVERIFY(service.open(QIODevice::WriteOnly));
        service.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(probeName, program).toUtf8());
        QVERIFY(morvane::test::writeShellScript(
            m_probe.filePath(QStringLiteral("ask")),
            QStringLiteral("dbus-send --session --print-reply=literal --dest=%1 /org/freedesktop/DBus %1.ListActivatableNames\n"
                           "dbus-send --session --print-reply --reply-timeout=3000 --dest=%2 / %2.Ping >/dev/null 2>&1\n"
                           "exit 0")
                .arg(busName, probeName)));
    }

    void init() { QFile::remove(marker()); }

    void startsNothingOfTheMachines_data()
    {
        QTest::addColumn<bool>("testDesktop");
        QTest::newRow("the test desktop's bus") << true;
        QTest::newRow("a test's own bus") << false;
    }
    void startsNothingOfTheMachines()
    {
        QFETCH(bool, testDesktop);
        const Seen seen = testDesktop ? onTheTestDesktop() : onATestsOwnBus();
        QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
        // Only the bus itself: none of the machine's services, nor the probe.
        QCOMPARE(seen.activatable, QStringList{busName});
        QVERIFY(!seen.probeStarted);
    }
};

QTEST_GUILESS_MAIN(TestPrivateBuses)
#include "test_private_buses.moc"
