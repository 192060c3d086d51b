#include "Model/StatsStore.h"
#include "Model/UserDefaults.h"
#include "support/FakeClock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using namespace morvane;

namespace {

const QTimeZone berlin("Europe/Berlin");

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), berlin);
}

} // namespace

class TestStatsStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UserDefaults> m_settings;
    test::FakeClock m_clock;

    QString settingsPath() const { return m_dir->filePath(QStringLiteral("Morvane.conf")); }

    std::unique_ptr<StatsStore> makeStore()
    {
        return std::make_unique<StatsStore>(m_clock, *m_settings, berlin);
    }

    // Read through a second settings object, so only what reached the file counts.
    QVariant onDisk(const QString &key) const
    {
        QSettings reader(settingsPath(), QSettings::IniFormat);
        return reader.value(key);
    }

    QJsonObject storedHistory() const
    {
        return QJsonDocument::fromJson(onDisk(StatsStore::key).toString().toUtf8()).object();
    }

    void storeRaw(const QVariant &value)
    {
        m_settings->setValue(StatsStore::key, value);
        m_settings->sync();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_settings = std::make_unique<UserDefaults>(settingsPath());
        m_clock.set(at(2026, 3, 2, 9, 0));
    }

    void dayKey_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << at(2025, 3, 7, 12, 0) << "2025-03-07";
        QTest::newRow("year below 1000") << QDateTime(QDate(987, 3, 7), QTime(12, 0), berlin) << "0987-03-07";
        QTest::newRow("UTC evening is the next Berlin day")
            << QDateTime(QDate(2025, 3, 6), QTime(23, 30), QTimeZone::utc()) << "2025-03-07";
        QTest::newRow("last second of the day") << at(2025, 12, 31, 23, 59, 59) << "2025-12-31";
        QTest::newRow("invalid date") << QDateTime() << "0000-00-00";
    }

    void dayKey()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(StatsStore::dayKey(date, berlin), expected);
    }

    void addAwakeCommitsInPortions_data()
    {
        QTest::addColumn<QList<double>>("ticks");
        QTest::addColumn<double>("committed");
        QTest::newRow("3 s stays pending") << QList<double>{3} << 0.0;
        QTest::newRow("3 s twice commits 6 s") << QList<double>{3, 3} << 6.0;
        QTest::newRow("exactly 5 s commits") << QList<double>{2, 2, 1} << 5.0;
        QTest::newRow("zero ignored") << QList<double>{4, 0} << 0.0;
        QTest::newRow("negative ignored") << QList<double>{4, -3, 0.5} << 0.0;
        QTest::newRow("negative does not eat pending") << QList<double>{4, -3, 1} << 5.0;
        QTest::newRow("NaN ignored") << QList<double>{4, std::numeric_limits<double>::quiet_NaN(), 1} << 5.0;
    }

    void addAwakeCommitsInPortions()
    {
        QFETCH(QList<double>, ticks);
        QFETCH(double, committed);
        auto store = makeStore();
        for (double seconds : ticks)
            store->addAwake(seconds, m_clock.now());
        QCOMPARE(store->today().awakeSeconds, committed);
    }

    void pendingAwakeChangesNothingVisible()
    {
        auto store = makeStore();
        QSignalSpy spy(store.get(), &StatsStore::daysChanged);
        store->addAwake(3, m_clock.now());
        QCOMPARE(spy.count(), 0);
        QVERIFY(store->days().isEmpty());
        QVERIFY(!onDisk(StatsStore::key).isValid());
        store->addAwake(3, m_clock.now());
        QVERIFY(spy.count() > 0);
        QCOMPARE(store->today().awakeSeconds, 6.0);
    }

    void portionStraddlingMidnightGoesToNewDay()
    {
        auto store = makeStore();
        m_clock.set(at(2026, 3, 2, 23, 59, 58));
        store->addAwake(4, m_clock.now());
        m_clock.set(at(2026, 3, 3, 0, 0, 0));
        store->addAwake(2, m_clock.now());
        QCOMPARE(store->days().value(QStringLiteral("2026-03-03")).awakeSeconds, 6.0);
        QVERIFY(!store->days().contains(QStringLiteral("2026-03-02")));
    }

    void throttle_data()
    {
        QTest::addColumn<double>("gap");
        QTest::addColumn<bool>("writes");
        QTest::newRow("10 s after a save") << 10.0 << false;
        QTest::newRow("exactly 30 s after") << 30.0 << false;
        QTest::newRow("30.5 s after") << 30.5 << true;
    }

    void throttle()
    {
        QFETCH(double, gap);
        QFETCH(bool, writes);
        auto store = makeStore();
        store->recordSession(m_clock.now()); // the first record always writes
        QCOMPARE(storedHistory().value("2026-03-02").toObject().value("sessions").toInteger(), 1);

        for (int i = 0; i < 3; ++i)
            store->recordMove(m_clock.now());
        QCOMPARE(store->today().moves, 3);
        QCOMPARE(storedHistory().value("2026-03-02").toObject().value("moves").toInteger(), 0);

        m_clock.advance(gap);
        store->recordMove(m_clock.now());
        QCOMPARE(storedHistory().value("2026-03-02").toObject().value("moves").toInteger(), writes ? 4 : 0);
    }

    // The throttle measures time that passed, whatever is done to the wall clock meanwhile.
    void throttleIgnoresClockChanges_data()
    {
        QTest::addColumn<qint64>("change"); // seconds the wall clock is set by
        QTest::addColumn<double>("passed");
        QTest::addColumn<bool>("writes");
        QTest::newRow("set back an hour, 31 s later") << qint64(-3600) << 31.0 << true;
        QTest::newRow("set forward an hour, 1 s later") << qint64(3600) << 1.0 << false;
        QTest::newRow("set forward an hour, 31 s later") << qint64(3600) << 31.0 << true;
    }

    void throttleIgnoresClockChanges()
    {
        QFETCH(qint64, change);
        QFETCH(double, passed);
        QFETCH(bool, writes);
        auto store = makeStore();
        store->recordSession(m_clock.now()); // saves; the throttle now blocks
        m_clock.changeWallClock(m_clock.now().addSecs(change));
        m_clock.advance(passed);
        store->recordSession(m_clock.now().addSecs(-change)); // counted on the same day
        QCOMPARE(storedHistory().value("2026-03-02").toObject().value("sessions").toInteger(), writes ? 2 : 1);
    }

    void throttleGoesByClockNotByRecordDate()
    {
        auto store = makeStore();
        store->recordMove(m_clock.now());
        // A record dated a minute later must not lift the throttle while the clock stands still.
        store->recordMove(m_clock.now().addSecs(60));
        QCOMPARE(storedHistory().value("2026-03-02").toObject().value("moves").toInteger(), 1);
        QCOMPARE(store->today().moves, 2);
    }

    void flushCommitsPendingAndWritesUnthrottled()
    {
        auto store = makeStore();
        store->recordMove(m_clock.now()); // saves; the throttle now blocks
        store->addAwake(3, m_clock.now());
        m_clock.advance(1);
        store->flush();
        QCOMPARE(store->today().awakeSeconds, 3.0);
        const QJsonObject day = storedHistory().value("2026-03-02").toObject();
        QCOMPARE(day.value("awakeSeconds").toDouble(), 3.0);
        QCOMPARE(day.value("moves").toInteger(), 1);
    }

    void flushWithNothingPendingStillWrites()
    {
        auto store = makeStore();
        store->flush();
        QCOMPARE(onDisk(StatsStore::key).toString(), QStringLiteral("{}"));
    }

    void resetHistory()
    {
        auto store = makeStore();
        store->recordSession(m_clock.now());
        store->addAwake(4, m_clock.now());
        store->resetHistory();
        QCOMPARE(store->today(), DayStats{});
        QCOMPARE(onDisk(StatsStore::key).toString(), QStringLiteral("{}"));
        store->flush(); // the pending 4 s went with the history
        QVERIFY(store->days().isEmpty());
    }

    void historySurvivesRestart()
    {
        {
            auto store = makeStore();
            store->recordSession(m_clock.now());
            store->recordMove(m_clock.now());
            store->addAwake(7.25, m_clock.now());
            m_clock.set(at(2026, 3, 3, 9, 0));
            store->recordMove(m_clock.now());
            store->flush();
        }
        m_settings = std::make_unique<UserDefaults>(settingsPath());
        auto store = makeStore();
        QCOMPARE(store->days().value("2026-03-02"), (DayStats{7.25, 1, 1}));
        QCOMPARE(store->days().value("2026-03-03"), (DayStats{0, 1, 0}));
        QCOMPARE(store->days().size(), 2);
    }

    void loadsStoredForm_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<DayStats>("expected");
        QTest::newRow("integers and members in any order")
            << QVariant(R"({"2026-03-02":{"sessions":2,"moves":5,"awakeSeconds":120}})") << DayStats{120, 5, 2};
        QTest::newRow("other members ignored")
            << QVariant(R"({"2026-03-02":{"awakeSeconds":1.5,"moves":1,"sessions":1,"x":true}})")
            << DayStats{1.5, 1, 1};
        QTest::newRow("whole number written with a fraction")
            << QVariant(R"({"2026-03-02":{"awakeSeconds":0,"moves":3.0,"sessions":1}})") << DayStats{0, 3, 1};
        QTest::newRow("stored as bytes")
            << QVariant(QByteArray(R"({"2026-03-02":{"awakeSeconds":9,"moves":0,"sessions":0}})"))
            << DayStats{9, 0, 0};
    }

    void loadsStoredForm()
    {
        QFETCH(QVariant, stored);
        QFETCH(DayStats, expected);
        storeRaw(stored);
        auto store = makeStore();
        QCOMPARE(store->today(), expected);
    }

    void unreadableHistoryIsKeptAside_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("invalid JSON") << QVariant("{\"2026-03-01\": {");
        QTest::newRow("day lacks sessions") << QVariant(R"({"2026-03-01":{"awakeSeconds":60,"moves":2}})");
        QTest::newRow("moves is text") << QVariant(R"({"2026-03-01":{"awakeSeconds":60,"moves":"2","sessions":1}})");
        QTest::newRow("moves has a fraction")
            << QVariant(R"({"2026-03-01":{"awakeSeconds":60,"moves":2.5,"sessions":1}})");
        QTest::newRow("awake is null") << QVariant(R"({"2026-03-01":{"awakeSeconds":null,"moves":2,"sessions":1}})");
        QTest::newRow("one bad day among good ones")
            << QVariant(R"({"2026-02-28":{"awakeSeconds":60,"moves":2,"sessions":1},"2026-03-01":7})");
        QTest::newRow("top level is an array") << QVariant(R"([{"awakeSeconds":60,"moves":2,"sessions":1}])");
        QTest::newRow("not text at all") << QVariant(QStringList{"a", "b"});
    }

    void unreadableHistoryIsKeptAside()
    {
        QFETCH(QVariant, stored);
        storeRaw(stored);
        auto store = makeStore();
        QVERIFY(store->days().isEmpty());
        // Loading alone writes nothing.
        QCOMPARE(onDisk(StatsStore::key), stored);
        QVERIFY(!onDisk(StatsStore::unreadableKey).isValid());

        store->recordSession(m_clock.now());
        QCOMPARE(onDisk(StatsStore::unreadableKey), stored);
        QCOMPARE(storedHistory().value("2026-03-02").toObject().value("sessions").toInteger(), 1);

        // Kept once: later saves leave the copy alone.
        m_clock.advance(31);
        store->recordSession(m_clock.now());
        QCOMPARE(onDisk(StatsStore::unreadableKey), stored);
    }

    // Each start that finds the history unreadable sets its own copy aside; none replaces an
    // earlier one, and only the newest five are kept.
    void everyUnreadableHistoryIsKeptAside()
    {
        QStringList stored;
        for (int start = 1; start <= 7; ++start) {
            stored.append(QStringLiteral("{\"2026-03-01\": {\"moves\": %1").arg(start));
            storeRaw(stored.last());
            m_settings = std::make_unique<UserDefaults>(settingsPath());
            auto store = makeStore();
            store->recordSession(m_clock.now());

            QSettings reader(settingsPath(), QSettings::IniFormat);
            QStringList copies;
            for (const QString &key : reader.allKeys()) {
                if (key.startsWith(StatsStore::unreadableKey))
                    copies.append(reader.value(key).toString());
            }
            copies.sort();
            QCOMPARE(copies, stored.mid(std::max<qsizetype>(stored.size() - 5, 0)));
        }
        // The first one still sat where it always went, until the bound took it.
        QVERIFY(!onDisk(StatsStore::unreadableKey).isValid());
        QCOMPARE(onDisk(StatsStore::unreadableKey + ".7").toString(), stored.last());
    }

    void readableHistoryIsNotCopied()
    {
        storeRaw(QVariant(R"({"2026-03-01":{"awakeSeconds":60,"moves":2,"sessions":1}})"));
        auto store = makeStore();
        store->flush();
        QVERIFY(!onDisk(StatsStore::unreadableKey).isValid());
        QCOMPARE(storedHistory().value("2026-03-01").toObject().value("moves").toInteger(), 2);
    }

    void encodingFailureWritesNothing()
    {
        auto store = makeStore();
        store->recordSession(m_clock.now());
        const QVariant before = onDisk(StatsStore::key);
        store->addAwake(std::numeric_limits<double>::infinity(), m_clock.now());
        store->flush();
        QCOMPARE(onDisk(StatsStore::key), before);
    }

    void pruneKeepsFourHundredDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("ordinary day") << at(2026, 1, 15, 12, 0);
        // Net one hour of daylight saving lies between the two ends: counting in seconds would
        // keep the 401st day.
        QTest::newRow("just after a spring change") << at(2026, 3, 30, 0, 30);
        QTest::newRow("just after an autumn change") << at(2026, 10, 26, 0, 30);
        QTest::newRow("late on the autumn change day") << at(2026, 10, 25, 23, 30);
    }

    void pruneKeepsFourHundredDays()
    {
        QFETCH(QDateTime, now);
        const QDate today = now.date();
        const auto key = [&](int back) { return today.addDays(-back).toString(Qt::ISODate); };
        StatsStore::Days days;
        for (int back : {0, 1, 399, 400, 401, 800})
            days.insert(key(back), DayStats{60, back, 1});
        days.insert("zz-not-a-day", DayStats{1, 1, 1});
        days.insert("1999-junk", DayStats{1, 1, 1});

        const QStringList expected{key(400), key(399), key(1), key(0), "zz-not-a-day"};
        QCOMPARE(StatsStore::pruned(days, now, 400, berlin).keys(), expected);
    }

    void saveDropsTheDayThatLeftTheWindow()
    {
        const QDate today = m_clock.now().date();
        const QString oldest = today.addDays(-400).toString(Qt::ISODate);
        QJsonObject history;
        history.insert(oldest, QJsonObject{{"awakeSeconds", 60}, {"moves", 1}, {"sessions", 1}});
        storeRaw(QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
        auto store = makeStore();
        QVERIFY(store->days().contains(oldest));
        m_clock.advance(24 * 3600);
        store->flush();
        QVERIFY(!store->days().contains(oldest));
        QVERIFY(!storedHistory().contains(oldest));
    }

    // Today is 2026-03-02 in every row.
    void loadKeepsRealDaysButThoseOutOfTheWindow_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("kept");
        QTest::newRow("today") << QStringLiteral("2026-03-02") << true;
        QTest::newRow("tomorrow") << QStringLiteral("2026-03-03") << true;
        QTest::newRow("the day after tomorrow") << QStringLiteral("2026-03-04") << true;
        QTest::newRow("far future") << QStringLiteral("9999-12-31") << true;
        QTest::newRow("400 days back") << QStringLiteral("2025-01-26") << true;
        QTest::newRow("401 days back") << QStringLiteral("2025-01-25") << false;
        QTest::newRow("no such month") << QStringLiteral("2026-13-45") << false;
        QTest::newRow("no such day") << QStringLiteral("2026-02-30") << false;
        QTest::newRow("not padded") << QStringLiteral("2026-3-2") << false;
        QTest::newRow("not a date") << QStringLiteral("zzz") << false;
        QTest::newRow("date with more after it") << QStringLiteral("2026-03-02x") << false;
    }

    void loadKeepsRealDaysButThoseOutOfTheWindow()
    {
        QFETCH(QString, key);
        QFETCH(bool, kept);
        QJsonObject history{{"2026-03-01", QJsonObject{{"awakeSeconds", 60}, {"moves", 2}, {"sessions", 1}}}};
        history.insert(key, QJsonObject{{"awakeSeconds", 5}, {"moves", 1}, {"sessions", 1}});
        storeRaw(QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
        auto store = makeStore();
        QCOMPARE(store->days().contains(key), kept);
        QCOMPARE(store->days().value("2026-03-01"), (DayStats{60, 2, 1}));
        store->flush();
        QCOMPARE(storedHistory().contains(key), kept);
    }

    // A clock that is behind at start (no network time yet, a flat RTC battery) must not cost
    // the days recorded while it was right.
    void daysAfterTodaySurviveLoadRecordAndSave()
    {
        const QDate today = m_clock.now().date();
        const QString in5 = today.addDays(5).toString(Qt::ISODate);
        const QString in9 = today.addDays(9).toString(Qt::ISODate);
        storeRaw(QString::fromUtf8(QJsonDocument(QJsonObject{
            {in5, QJsonObject{{"awakeSeconds", 3600.5}, {"moves", 40}, {"sessions", 2}}},
            {in9, QJsonObject{{"awakeSeconds", 120}, {"moves", 3}, {"sessions", 1}}},
        }).toJson(QJsonDocument::Compact)));
        {
            auto store = makeStore();
            QCOMPARE(store->days().value(in5), (DayStats{3600.5, 40, 2}));
            QCOMPARE(store->days().value(in9), (DayStats{120, 3, 1}));
            store->recordSession(m_clock.now()); // the first record saves
            QCOMPARE(storedHistory().value(in5).toObject().value("moves").toInteger(), 40);
            QCOMPARE(storedHistory().value(in9).toObject().value("moves").toInteger(), 3);
            store->addAwake(5, m_clock.now());
            store->flush();
        }
        m_settings = std::make_unique<UserDefaults>(settingsPath());
        auto store = makeStore();
        QCOMPARE(store->days().value(in5), (DayStats{3600.5, 40, 2}));
        QCOMPARE(store->days().value(in9), (DayStats{120, 3, 1}));
        QCOMPARE(store->today(), (DayStats{5, 0, 1}));
    }

    void loadHoldsNumbersInTheirRange_data()
    {
        QTest::addColumn<QByteArray>("day");
        QTest::addColumn<DayStats>("expected");
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        QTest::newRow("counts beyond 64 bits")
            << QByteArray(R"({"awakeSeconds":60,"moves":1e19,"sessions":1e300})") << DayStats{60, most, most};
        QTest::newRow("the largest count") << QByteArray(R"({"awakeSeconds":60,"moves":9223372036854775807,"sessions":0})")
                                           << DayStats{60, most, 0};
        QTest::newRow("negative counts") << QByteArray(R"({"awakeSeconds":60,"moves":-3,"sessions":-1e30})")
                                         << DayStats{60, 0, 0};
        QTest::newRow("negative awake time") << QByteArray(R"({"awakeSeconds":-5,"moves":1,"sessions":1})")
                                             << DayStats{0, 1, 1};
        QTest::newRow("awake time beyond any day") << QByteArray(R"({"awakeSeconds":1e300,"moves":1,"sessions":1})")
                                                   << DayStats{26 * 3600, 1, 1};
        QTest::newRow("a long autumn day stays") << QByteArray(R"({"awakeSeconds":90004.5,"moves":1,"sessions":1})")
                                                 << DayStats{90004.5, 1, 1};
    }

    void loadHoldsNumbersInTheirRange()
    {
        QFETCH(QByteArray, day);
        QFETCH(DayStats, expected);
        storeRaw(QString::fromUtf8(R"({"2026-03-02":)" + day + "}"));
        auto store = makeStore();
        QCOMPARE(store->today(), expected);
        QVERIFY(!onDisk(StatsStore::unreadableKey).isValid());
    }

    void countersStopAtTheirMaximum()
    {
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        storeRaw(QVariant(R"({"2026-03-02":{"awakeSeconds":0,"moves":9223372036854775807,"sessions":9223372036854775807}})"));
        auto store = makeStore();
        store->recordSession(m_clock.now());
        store->recordMove(m_clock.now());
        QCOMPARE(store->today(), (DayStats{0, most, most}));
        QCOMPARE(storedHistory().value("2026-03-02").toObject().value("moves").toInteger(), most);
    }

    void streak_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<double>>("awake"); // today first, then back; < 0 means no entry
        QTest::addColumn<int>("expected");
        const QDateTime noon = at(2026, 3, 12, 12, 0);
        QTest::newRow("today short, three before") << noon << QList<double>{59, 60, 60, 600, -1, 60} << 3;
        QTest::newRow("today counts at 60 s") << noon << QList<double>{60, 60, 60, 600, -1, 60} << 4;
        QTest::newRow("yesterday missing") << noon << QList<double>{120, -1, 60} << 1;
        QTest::newRow("today and yesterday missing") << noon << QList<double>{-1, -1, 60, 60} << 0;
        QTest::newRow("today missing, run until yesterday") << noon << QList<double>{-1, 60, 60} << 2;
        QTest::newRow("a short day ends the run") << noon << QList<double>{60, 60, 59.9, 60} << 2;
        QTest::newRow("empty history") << noon << QList<double>{} << 0;
        QTest::newRow("across the spring change, just after midnight")
            << at(2026, 3, 30, 0, 30) << QList<double>{60, 60, 60, 60, -1} << 4;
        QTest::newRow("across the autumn change, late evening")
            << at(2026, 10, 26, 23, 30) << QList<double>{60, 60, 60, 60, -1} << 4;
        QTest::newRow("on the autumn change day, in the repeated hour")
            << QDateTime(QDate(2026, 10, 25), QTime(2, 30), berlin).addSecs(3600) << QList<double>{60, 60, -1} << 2;
    }

    void streak()
    {
        QFETCH(QDateTime, now);
        QFETCH(QList<double>, awake);
        QFETCH(int, expected);
        StatsStore::Days days;
        const QDate today = now.toTimeZone(berlin).date();
        for (int back = 0; back < awake.size(); ++back) {
            if (awake[back] >= 0)
                days.insert(today.addDays(-back).toString(Qt::ISODate), DayStats{awake[back], 1, 1});
        }
        QCOMPARE(StatsStore::streak(days, now, berlin), expected);
    }

    void lastDaysAreConsecutiveMidnights_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("ordinary week") << at(2026, 3, 12, 15, 0);
        QTest::newRow("week with the spring change") << at(2026, 3, 31, 0, 10);
        QTest::newRow("week with the autumn change") << at(2026, 10, 27, 23, 50);
        QTest::newRow("year boundary") << at(2027, 1, 2, 8, 0);
    }

    void lastDaysAreConsecutiveMidnights()
    {
        QFETCH(QDateTime, now);
        m_clock.set(now);
        auto store = makeStore();
        const auto days = store->lastDays(7, now, berlin);
        QCOMPARE(days.size(), 7);
        const QDate today = now.toTimeZone(berlin).date();
        for (int i = 0; i < 7; ++i) {
            const QDateTime local = days[i].first.toTimeZone(berlin);
            QCOMPARE(local.date(), today.addDays(i - 6));
            QCOMPARE(local.time(), QTime(0, 0));
            QCOMPARE(days[i].second, DayStats{});
        }
        QCOMPARE(store->weekAwake(), 0.0);
    }

    void weekAwakeSumsTodayAndSixDaysBefore()
    {
        m_clock.set(at(2026, 3, 31, 0, 10));
        QJsonObject history;
        for (int back = 0; back < 9; ++back) {
            history.insert(QDate(2026, 3, 31).addDays(-back).toString(Qt::ISODate),
                           QJsonObject{{"awakeSeconds", 1 << back}, {"moves", back}, {"sessions", 0}});
        }
        storeRaw(QString::fromUtf8(QJsonDocument(history).toJson()));
        auto store = makeStore();
        QCOMPARE(store->weekAwake(), double((1 << 7) - 1));
        const auto week = store->lastDays(7);
        QCOMPARE(week.first().second.moves, 6);
        QCOMPARE(week.last().second.moves, 0);
        QCOMPARE(store->today().moves, 0);
        QCOMPARE(store->today().awakeSeconds, 1.0);
    }

    void lastDaysOfNoneOrNegativeIsEmpty()
    {
        auto store = makeStore();
        QVERIFY(store->lastDays(0).isEmpty());
        QVERIFY(store->lastDays(-3).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStatsStore)
#include "test_statsstore.moc"
