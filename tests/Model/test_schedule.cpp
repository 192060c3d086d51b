/*
 * Tests the schedule building blocks: TimeOfDay ordering, JSON decoding and clock conversion;
 * Weekday raw numbers from 1 for Sunday to 7 for Saturday with their Qt and locale mappings;
 * weekday sets in JSON; and dailyWindowOpening, which tells whether a minute of the day lies in a
 * start-to-end window and whether that window opened the same day or the day before. Each _data
 * slot fills the table for the slot of the same name, which fetches one row per run.
 */
#include "Model/Schedule.h"

#include <QJsonDocument>
#include <QTest>

using namespace morvane;

// Lets DailyWindowOpening serve as a test data column.
Q_DECLARE_METATYPE(morvane::DailyWindowOpening)

namespace {
// Brackets let a bare JSON value parse; unparsable text leaves the array empty and yields an
// undefined value.
QJsonValue parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}
} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT
private slots:
    // Ordering compares minutes of the day, so 1:00 and 0:60 (60 minutes each) are neither less
    // nor greater, yet equality compares hour and minute and finds them unequal; seconds() gives
    // 2*3600 + 30*60 = 9000.
    void timeOrderingByMinuteOfDay()
    {
        QVERIFY((TimeOfDay{23, 59} > TimeOfDay{0, 0}));
        QVERIFY((TimeOfDay{9, 0} < TimeOfDay{9, 1}));
        QVERIFY((TimeOfDay{9, 0} <= TimeOfDay{9, 0}));
        QVERIFY((TimeOfDay{9, 0} == TimeOfDay{9, 0}));
        QVERIFY((TimeOfDay{9, 0} != TimeOfDay{0, 9}));
        QVERIFY((TimeOfDay{9, 0} != TimeOfDay{9, 1}));
        // Out-of-range values order by minute of the day but are not equal.
        QVERIFY(!(TimeOfDay{1, 0} < TimeOfDay{0, 60}) && !(TimeOfDay{1, 0} > TimeOfDay{0, 60}));
        QVERIFY((TimeOfDay{1, 0} != TimeOfDay{0, 60}));
        QCOMPARE((TimeOfDay{2, 30}.seconds()), 9000);
    }

    // Both members must be integral numbers; member order and extra members do not matter and the
    // range is not checked, while a fraction, string, null or non-object fails.
    void timeDecoding_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("hour");
        QTest::addColumn<qint64>("minute");
        QTest::newRow("plain") << R"({"hour": 9, "minute": 0})" << true << 9LL << 0LL;
        QTest::newRow("member order") << R"({"minute": 5, "hour": 7})" << true << 7LL << 5LL;
        QTest::newRow("out of range kept") << R"({"hour": 25, "minute": 0})" << true << 25LL << 0LL;
        QTest::newRow("extra member") << R"({"hour": 1, "minute": 2, "x": 3})" << true << 1LL << 2LL;
        QTest::newRow("no minute") << R"({"hour": 7})" << false << 0LL << 0LL;
        QTest::newRow("fraction") << R"({"hour": 7.5, "minute": 0})" << false << 0LL << 0LL;
        QTest::newRow("string") << R"({"hour": "7", "minute": 0})" << false << 0LL << 0LL;
        QTest::newRow("null") << R"({"hour": null, "minute": 0})" << false << 0LL << 0LL;
        QTest::newRow("not an object") << "[9, 0]" << false << 0LL << 0LL;
    }

    void timeDecoding()
    {
        QFETCH(QString, json);
        QFETCH(bool, ok);
        QFETCH(qint64, hour);
        QFETCH(qint64, minute);
        const auto t = TimeOfDay::fromJson(parse(json.toUtf8().constData()));
        QCOMPARE(t.has_value(), ok);
        if (ok) {
            QCOMPARE(t->hour, hour);
            QCOMPARE(t->minute, minute);
        }
    }

    void timeRoundTrip()
    {
        const TimeOfDay t{17, 30};
        QCOMPARE(TimeOfDay::fromJson(t.toJson()), t);
    }

    // Sunday is 1 and Saturday 7; previous() wraps Sunday to Saturday; allCases runs Monday to
    // Sunday; workdays are the five days without Saturday and Sunday.
    void weekdayRawValues()
    {
        QVERIFY(!Weekday::fromRawValue(0));
        QVERIFY(!Weekday::fromRawValue(8));
        QVERIFY(!Weekday::fromRawValue(-1));
        QCOMPARE(Weekday::fromRawValue(1), Weekday(Weekday::sunday));
        QCOMPARE(Weekday::fromRawValue(2), Weekday(Weekday::monday));
        QCOMPARE(Weekday::fromRawValue(7), Weekday(Weekday::saturday));
        QCOMPARE(Weekday(Weekday::monday).previous(), Weekday(Weekday::sunday));
        QCOMPARE(Weekday(Weekday::sunday).previous(), Weekday(Weekday::saturday));
        QCOMPARE(Weekday(Weekday::wednesday).previous(), Weekday(Weekday::tuesday));
        QCOMPARE(Weekday::allCases().front(), Weekday(Weekday::monday));
        QCOMPARE(Weekday::allCases().back(), Weekday(Weekday::sunday));
        QCOMPARE(Weekday::workdays().size(), 5);
        QVERIFY(!Weekday::workdays().contains(Weekday::saturday));
        QVERIFY(!Weekday::workdays().contains(Weekday::sunday));
        QCOMPARE(Weekday::everyDay().size(), 7);
    }

    // A QTime exists only for hour 0 to 23 and minute 0 to 59; an invalid QTime in the table means
    // none is expected.
    void clockTime_data()
    {
        QTest::addColumn<TimeOfDay>("time");
        QTest::addColumn<QTime>("expected"); // invalid: none
        QTest::newRow("midnight") << TimeOfDay{0, 0} << QTime(0, 0);
        QTest::newRow("last minute") << TimeOfDay{23, 59} << QTime(23, 59);
        QTest::newRow("hour 24") << TimeOfDay{24, 0} << QTime();
        QTest::newRow("minute 60") << TimeOfDay{9, 60} << QTime();
        QTest::newRow("negative hour") << TimeOfDay{-1, 0} << QTime();
        QTest::newRow("negative minute") << TimeOfDay{9, -1} << QTime();
    }

    void clockTime()
    {
        QFETCH(TimeOfDay, time);
        QFETCH(QTime, expected);
        const auto clock = time.clockTime();
        QCOMPARE(clock.has_value(), expected.isValid());
        if (clock) {
            QCOMPARE(*clock, expected);
            // Converting the QTime back must give the same TimeOfDay.
            QCOMPARE(TimeOfDay::of(*clock), time);
        }
    }

    // Windows are half-open: the start minute counts, the end minute does not, and equal ends mean
    // all day. When end precedes start the window runs overnight, e.g. 22:00 to 6:00: 23:59 is
    // sameDay, 0:00 is dayBefore since it lies before 6:00, and 12:00 falls in the gap.
    void dailyWindow_data()
    {
        QTest::addColumn<TimeOfDay>("start");
        QTest::addColumn<TimeOfDay>("end");
        QTest::addColumn<TimeOfDay>("now");
        QTest::addColumn<DailyWindowOpening>("expected");
        const TimeOfDay nine{9, 0}, eighteen{18, 0}, ten{22, 0}, six{6, 0};
        const auto none = DailyWindowOpening::none, same = DailyWindowOpening::sameDay,
                   before = DailyWindowOpening::dayBefore;
        QTest::newRow("equal ends: all day") << nine << nine << TimeOfDay{3, 0} << same;
        QTest::newRow("day: at start") << nine << eighteen << nine << same;
        QTest::newRow("day: last minute") << nine << eighteen << TimeOfDay{17, 59} << same;
        QTest::newRow("day: at end") << nine << eighteen << eighteen << none;
        QTest::newRow("day: before start") << nine << eighteen << TimeOfDay{8, 59} << none;
        QTest::newRow("overnight: at start") << ten << six << ten << same;
        QTest::newRow("overnight: before midnight") << ten << six << TimeOfDay{23, 59} << same;
        QTest::newRow("overnight: after midnight") << ten << six << TimeOfDay{0, 0} << before;
        QTest::newRow("overnight: last minute") << ten << six << TimeOfDay{5, 59} << before;
        QTest::newRow("overnight: at end") << ten << six << six << none;
        QTest::newRow("overnight: the gap") << ten << six << TimeOfDay{12, 0} << none;
    }

    void dailyWindow()
    {
        QFETCH(TimeOfDay, start);
        QFETCH(TimeOfDay, end);
        QFETCH(TimeOfDay, now);
        QFETCH(DailyWindowOpening, expected);
        // The current time is passed as a minute of the day, e.g. 17:59 becomes 1079.
        QCOMPARE(dailyWindowOpening(start, end, now.minutesOfDay()), expected);
    }

    // Qt numbers days Monday 1 to Sunday 7, unlike the raw values, so Sunday is where the two
    // mappings differ most.
    void weekdayFromQt_data()
    {
        QTest::addColumn<int>("qtDay");
        QTest::addColumn<Weekday::Value>("day");
        QTest::newRow("monday") << int(Qt::Monday) << Weekday::monday;
        QTest::newRow("saturday") << int(Qt::Saturday) << Weekday::saturday;
        QTest::newRow("sunday") << int(Qt::Sunday) << Weekday::sunday;
    }

    void weekdayFromQt()
    {
        QFETCH(int, qtDay);
        QFETCH(Weekday::Value, day);
        QCOMPARE(Weekday::fromQt(Qt::DayOfWeek(qtDay)), Weekday(day));
        QCOMPARE(int(Weekday(day).qtDay()), qtDay);
    }

    void weekdayOfDateRoundTrip()
    {
        // 2026-03-01 is a Sunday: a week of dates meets every day once, in order.
        for (int i = 0; i < 7; ++i) {
            const QDate date(2026, 3, 1 + i);
            const Weekday day = Weekday::of(date);
            QCOMPARE(day.rawValue(), 1 + i);
            // Raw values and Qt's day numbers differ, so both conversions are checked for each
            // date.
            QCOMPARE(int(day.qtDay()), date.dayOfWeek());
        }
    }

    // Any order and duplicates are accepted and an empty list is a valid set, but a single bad
    // element fails the whole set.
    void weekdaySetDecoding_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("days");
        QTest::newRow("workdays") << "[2, 3, 4, 5, 6]" << true << QList<int>{2, 3, 4, 5, 6};
        QTest::newRow("any order") << "[7, 1]" << true << QList<int>{1, 7};
        QTest::newRow("duplicate collapses") << "[2, 2]" << true << QList<int>{2};
        QTest::newRow("empty") << "[]" << true << QList<int>{};
        QTest::newRow("one bad number fails all") << "[2, 3, 9]" << false << QList<int>{};
        QTest::newRow("zero") << "[0]" << false << QList<int>{};
        QTest::newRow("string element") << R"(["2"])" << false << QList<int>{};
        QTest::newRow("not an array") << "2" << false << QList<int>{};
    }

    void weekdaySetDecoding()
    {
        QFETCH(QString, json);
        QFETCH(bool, ok);
        QFETCH(QList<int>, days);
        const auto set = weekdaysFromJson(parse(json.toUtf8().constData()));
        QCOMPARE(set.has_value(), ok);
        if (!ok)
            return;
        QList<int> raw;
        // Encoding writes raw values in ascending order, so [7, 1] comes back as 1 then 7.
        for (const QJsonValue &v : weekdaysToJson(*set))
            raw.append(v.toInt());
        QCOMPARE(raw, days);
    }

    // Rotates 1 to 7 to begin at the given raw value, e.g. 7 gives 7, 1, 2, 3, 4, 5, 6.
    void ordered_data()
    {
        QTest::addColumn<int>("firstWeekday");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("monday first") << 2 << QList<int>{2, 3, 4, 5, 6, 7, 1};
        QTest::newRow("sunday first") << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("saturday first") << 7 << QList<int>{7, 1, 2, 3, 4, 5, 6};
    }

    void ordered()
    {
        QFETCH(int, firstWeekday);
        QFETCH(QList<int>, expected);
        QList<int> raw;
        for (const Weekday d : Weekday::ordered(firstWeekday))
            raw.append(d.rawValue());
        QCOMPARE(raw, expected);
    }

    // The locale's first day of the week picks the order; the checks also demand seven distinct
    // days.
    void orderedByLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Weekday::Value>("first");
        QTest::addColumn<Weekday::Value>("last");
        QTest::newRow("de_DE starts on Monday") << QLocale("de_DE") << Weekday::monday << Weekday::sunday;
        QTest::newRow("en_US starts on Sunday") << QLocale("en_US") << Weekday::sunday << Weekday::saturday;
    }

    void orderedByLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(Weekday::Value, first);
        QFETCH(Weekday::Value, last);
        const QList<Weekday> days = Weekday::ordered(locale);
        QCOMPARE(days.size(), 7);
        QCOMPARE(QSet<Weekday>(days.begin(), days.end()).size(), 7);
        QCOMPARE(days.first(), Weekday(first));
        QCOMPARE(days.last(), Weekday(last));
    }
};

QTEST_GUILESS_MAIN(TestSchedule)
#include "test_schedule.moc"
