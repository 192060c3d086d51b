/*
 * Tests SleepGuard and PowerInfo::battery against fakes that record what they are asked.
 * SleepGuard's hold calls must request one inhibition while holding and release it by the cookie
 * the fake returned, retrying after a failed request and releasing on destruction. The battery
 * rows pin down how raw capacity values become a percentage level, including missing and
 * non-positive values, and which power source description is chosen.
 */
#include "support/fakes/FakeDisplaySleepInhibitor.h"
#include "Core/Power.h"
#include "support/fakes/FakePowerSource.h"

#include <QtTest>

using namespace morvane;
using morvane::test::FakeDisplaySleepInhibitor;
using morvane::test::FakePowerSource;

// Needed so QTest data columns and QFETCH can carry optional values.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestPower : public QObject
{
    Q_OBJECT

private slots:
    void holdTwiceInhibitsOnceAndReleasesOnce()
    {
        FakeDisplaySleepInhibitor inhibitor;
        SleepGuard guard(inhibitor);
        QVERIFY(!guard.isHolding());

        // A second hold(true) while already holding must not ask again; the one request carries
        // fixed application name and reason strings.
        guard.hold(true);
        guard.hold(true);
        QVERIFY(guard.isHolding());
        QCOMPARE(inhibitor.requests.size(), 1);
        QCOMPARE(inhibitor.requests.first().applicationName, QStringLiteral("Morvane"));
        QCOMPARE(inhibitor.requests.first().reason, QStringLiteral("Morvane hält den Computer wach"));

        guard.hold(false);
        guard.hold(false);
        QVERIFY(!guard.isHolding());
        // The only cookie handed out is 1, and the repeated hold(false) releases nothing more.
        QCOMPARE(inhibitor.released, QList<quint32>{1});
        QVERIFY(inhibitor.active.isEmpty());
    }

    void failedHoldIsRetriedOnNextCall()
    {
        FakeDisplaySleepInhibitor inhibitor;
        inhibitor.failing = true;
        SleepGuard guard(inhibitor);

        // A failed request leaves the guard not holding, so the next hold(false) has no cookie to
        // release and the next hold(true) asks again; the failed attempt still counts among the
        // requests.
        guard.hold(true);
        QVERIFY(!guard.isHolding());
        guard.hold(false);   // nothing held, nothing to release
        QVERIFY(inhibitor.released.isEmpty());

        inhibitor.failing = false;
        guard.hold(true);
        QVERIFY(guard.isHolding());
        QCOMPARE(inhibitor.requests.size(), 2);
        QCOMPARE(inhibitor.active.size(), 1);
    }

    void destructionReleasesHeldInhibition()
    {
        FakeDisplaySleepInhibitor inhibitor;
        {
            SleepGuard guard(inhibitor);
            guard.hold(true);
            guard.hold(false);
            guard.hold(true);   // a second cookie, still held when the guard goes away
        }
        // Cookie 1 is released by hold(false) and cookie 2 by the guard's destructor.
        QCOMPARE(inhibitor.released, (QList<quint32>{1, 2}));
        QVERIFY(inhibitor.active.isEmpty());
    }

    // level is current * 100 / maximum in integer arithmetic: 50 of 200 gives 25 and 110 of 99
    // gives 11000 / 99 = 111, with no clamp to 100. A missing maximum counts as 100, a zero or
    // negative one gives level 0, a missing current counts as 0, and a missing charging flag reads
    // as false.
    void battery_data()
    {
        QTest::addColumn<std::optional<qint64>>("current");
        QTest::addColumn<std::optional<qint64>>("maximum");
        QTest::addColumn<bool>("onBatteryPower");
        QTest::addColumn<std::optional<bool>>("charging");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<bool>("onBattery");
        QTest::addColumn<bool>("isCharging");

        const std::optional<qint64> none;
        QTest::newRow("50 of 200") << std::optional<qint64>(50) << std::optional<qint64>(200) << true
                                   << std::optional<bool>(false) << qint64(25) << true << false;
        QTest::newRow("maximum 0") << std::optional<qint64>(50) << std::optional<qint64>(0) << true
                                   << std::optional<bool>(false) << qint64(0) << true << false;
        QTest::newRow("maximum negative") << std::optional<qint64>(50) << std::optional<qint64>(-5)
                                          << true << std::optional<bool>() << qint64(0) << true << false;
        QTest::newRow("missing maximum counts as 100")
            << std::optional<qint64>(37) << none << false << std::optional<bool>(true) << qint64(37) << false << true;
        QTest::newRow("missing current counts as 0")
            << none << std::optional<qint64>(80) << true << std::optional<bool>() << qint64(0) << true << false;
        QTest::newRow("integer division, no clamp")
            << std::optional<qint64>(110) << std::optional<qint64>(99) << false << std::optional<bool>(false)
            << qint64(111) << false << false;
        QTest::newRow("mains power with low level")
            << std::optional<qint64>(3) << std::optional<qint64>(100) << false << std::optional<bool>(true)
            << qint64(3) << false << true;
    }

    void battery()
    {
        QFETCH(std::optional<qint64>, current);
        QFETCH(std::optional<qint64>, maximum);
        QFETCH(bool, onBatteryPower);
        QFETCH(std::optional<bool>, charging);

        // The default description is not an internal battery and must be skipped; the later copy
        // with capacity 1 checks that the first internal battery wins, since the expected level
        // comes from bat.
        PowerSourceDescription ups;   // a non-battery source first: skipped
        PowerSourceDescription bat;
        bat.internalBattery = true;
        bat.currentCapacity = current;
        bat.maxCapacity = maximum;
        bat.onBatteryPower = onBatteryPower;
        bat.isCharging = charging;
        PowerSourceDescription second = bat;
        second.currentCapacity = 1;

        FakePowerSource source;
        source.descriptions = QList<PowerSourceDescription>{ups, bat, second};
        const auto status = PowerInfo::battery(source);
        QVERIFY(status.has_value());
        QTEST(status->level, "level");
        QTEST(status->onBattery, "onBattery");
        QTEST(status->isCharging, "isCharging");
    }

    void noBatteryGivesNone()
    {
        FakePowerSource source;
        PowerSourceDescription mains;
        source.descriptions = QList<PowerSourceDescription>{mains};
        QCOMPARE(PowerInfo::battery(source), std::nullopt);

        // A source that cannot be read at all also yields no status rather than a zero-level one.
        source.descriptions = std::nullopt;   // unreadable
        QCOMPARE(PowerInfo::battery(source), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestPower)
#include "test_power.moc"
