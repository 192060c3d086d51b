#include "Platform/sysfs/SysfsPowerSource.h"
#include "Core/Power.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace morvane;

Q_DECLARE_METATYPE(std::optional<BatteryStatus>)

namespace {

// "BAT0/type=Battery" lines describe one attribute file each.
void writeTree(const QString &root, const QStringList &files)
{
    for (const QString &entry : files) {
        const QString relative = entry.section(QLatin1Char('='), 0, 0);
        const QString value = entry.section(QLatin1Char('='), 1);
        const QString path = root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(value.toUtf8() + '\n');   // the kernel ends every attribute with a newline
    }
}

std::optional<BatteryStatus> status(qint64 level, bool onBattery, bool charging)
{
    return BatteryStatus{level, onBattery, charging};
}

} // namespace

class TestSysfsPower : public QObject
{
    Q_OBJECT

private slots:
    void battery_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<std::optional<BatteryStatus>>("expected");

        QTest::newRow("discharging laptop")
            << QStringList{"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/scope=System",
                           "BAT0/status=Discharging", "BAT0/energy_now=20000000", "BAT0/energy_full=40000000",
                           "BAT0/capacity=49"}
            << status(50, true, false);
        QTest::newRow("charging laptop, charge in µAh")
            << QStringList{"ADP1/type=Mains", "ADP1/online=1", "BAT1/type=Battery", "BAT1/status=Charging",
                           "BAT1/charge_now=3000000", "BAT1/charge_full=4000000"}
            << status(75, false, true);
        QTest::newRow("full on mains, capacity only")
            << QStringList{"AC/type=Mains", "AC/online=1", "BAT0/type=Battery", "BAT0/status=Full",
                           "BAT0/capacity=100"}
            << status(100, false, false);
        QTest::newRow("desktop without battery")
            << QStringList{"AC/type=Mains", "AC/online=1"} << std::optional<BatteryStatus>();
        QTest::newRow("only a mouse's battery")
            << QStringList{"hidpp_battery_0/type=Battery", "hidpp_battery_0/scope=Device",
                           "hidpp_battery_0/capacity=12", "hidpp_battery_0/status=Discharging"}
            << std::optional<BatteryStatus>();
        QTest::newRow("mouse battery listed before the laptop's")
            << QStringList{"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/capacity=64",
                           "BAT0/status=Discharging", "hid-mouse/type=Battery", "hid-mouse/scope=Device",
                           "hid-mouse/capacity=5"}
            << status(64, true, false);
        QTest::newRow("first battery slot empty")
            << QStringList{"BAT0/type=Battery", "BAT0/present=0", "BAT1/type=Battery", "BAT1/present=1",
                           "BAT1/capacity=33"}
            << status(33, true, false);
        QTest::newRow("maximum capacity 0")
            << QStringList{"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/energy_now=500",
                           "BAT0/energy_full=0"}
            << status(0, true, false);
        QTest::newRow("missing maximum: the percentage is used")
            << QStringList{"AC/type=Mains", "AC/online=1", "BAT0/type=Battery", "BAT0/energy_now=31000000",
                           "BAT0/capacity=81"}
            << status(81, false, false);
        QTest::newRow("nothing readable about the charge")
            << QStringList{"AC/type=Mains", "AC/online=1", "BAT0/type=Battery", "BAT0/energy_now=31000000"}
            << status(0, false, false);
        QTest::newRow("charged through USB-C")
            << QStringList{"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/capacity=40",
                           "BAT0/status=Charging", "ucsi-source-psy-USBC000:001/type=USB",
                           "ucsi-source-psy-USBC000:001/online=1"}
            << status(40, false, true);
        QTest::newRow("programmable USB PD charger")
            << QStringList{"BAT0/type=Battery", "BAT0/capacity=55", "BAT0/status=Charging",
                           "tcpm-source-psy/type=USB_PD", "tcpm-source-psy/online=2"}
            << status(55, false, true);
        QTest::newRow("USB-C port with nothing plugged in")
            << QStringList{"AC/type=Mains", "AC/online=0", "BAT0/type=Battery", "BAT0/capacity=40",
                           "BAT0/status=Discharging", "ucsi-source-psy-USBC000:001/type=USB",
                           "ucsi-source-psy-USBC000:001/online=0"}
            << status(40, true, false);
        QTest::newRow("a headset charging on USB is not the computer's supply")
            << QStringList{"BAT0/type=Battery", "BAT0/capacity=70", "BAT0/status=Discharging",
                           "headset-charger/type=USB", "headset-charger/scope=Device", "headset-charger/online=1"}
            << status(70, true, false);
        QTest::newRow("garbage in the files")
            << QStringList{"AC/type=Mains", "AC/online=yes", "BAT0/type=Battery", "BAT0/capacity=lots",
                           "BAT0/energy_now=1x", "BAT0/energy_full=2"}
            << status(0, true, false);
    }

    void battery()
    {
        QFETCH(QStringList, tree);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        writeTree(root.path(), tree);

        const SysfsPowerSource source(root.path());
        QTEST(PowerInfo::battery(source), "expected");
    }

    void missingFolderIsUnreadable()
    {
        QTemporaryDir root;
        const SysfsPowerSource source(root.filePath(QStringLiteral("absent")));
        QCOMPARE(source.sources(), std::nullopt);
        QCOMPARE(PowerInfo::battery(source), std::nullopt);
    }

    void readsAfreshEveryTime()
    {
        QTemporaryDir root;
        writeTree(root.path(), {"AC/type=Mains", "AC/online=1", "BAT0/type=Battery", "BAT0/capacity=90"});
        const SysfsPowerSource source(root.path());
        QCOMPARE(PowerInfo::battery(source), status(90, false, false));

        writeTree(root.path(), {"AC/online=0", "BAT0/capacity=89"});
        QCOMPARE(PowerInfo::battery(source), status(89, true, false));
    }
};

QTEST_GUILESS_MAIN(TestSysfsPower)
#include "test_sysfs_power.moc"
