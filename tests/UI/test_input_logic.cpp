/*
 * Tests the pure rules behind the input controls without building any view. CountStepper and
 * OptionStepper decide when a stepper button works and what value it yields. DialSegment, TimeDial
 * and TypedSegment move and type hours and minutes, counted as minutes since midnight. DayPills
 * orders weekday pills by locale, and DayTimeline turns a start–end range into fractions of the
 * day.
 */
#include "UI/InputLogic.h"

#include <QtTest>

using namespace morvane;

// Lets Segment be a QTest data column, inside QList<S>.
Q_DECLARE_METATYPE(morvane::DayTimeline::Segment)

namespace {
// Sorted ascending; the option stepper rows step through these values.
const QList<int> idleOptions{15, 30, 60, 120, 300, 600, 900};
}

class TestInputLogic : public QObject
{
    Q_OBJECT

private slots:
    // Range 1…5. Values outside it may only move back toward the range: 9 only down, −2 only up.
    void countStepper_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("plus");
        QTest::newRow("at lower bound") << 1 << false << true;
        QTest::newRow("inside") << 3 << true << true;
        QTest::newRow("at upper bound") << 5 << true << false;
        QTest::newRow("above: only down") << 9 << true << false;
        QTest::newRow("below: only up") << -2 << false << true;
    }

    void countStepper()
    {
        QFETCH(int, value);
        QFETCH(bool, minus);
        QFETCH(bool, plus);
        QCOMPARE(CountStepper::canDecrement(value, 1, 5), minus);
        QCOMPARE(CountStepper::canIncrement(value, 1, 5), plus);
    }

    // The expected values follow from the position. Up gives the option after it and down the one
    // before it. With no such option the value stays unchanged.
    void optionStepper_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<int>("down");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("up");
        // 45 lies between 30 and 60 and reports position 2 like 60 itself. Up therefore skips 60
        // and gives 120.
        QTest::newRow("between options") << 45 << idleOptions << 2 << true << 30 << true << 120;
        QTest::newRow("on an option") << 60 << idleOptions << 2 << true << 30 << true << 120;
        QTest::newRow("last option") << 900 << idleOptions << 6 << true << 600 << false << 900;
        QTest::newRow("first option") << 15 << idleOptions << 0 << false << 15 << true << 30;
        // A value outside every option reports position 0, so up yields the second option, 30, and
        // down leaves the value alone.
        QTest::newRow("above every option") << 1000 << idleOptions << 0 << false << 1000 << true << 30;
        QTest::newRow("below every option") << 5 << idleOptions << 0 << false << 5 << true << 30;
        // An empty list leaves both buttons disabled and the value unchanged.
        QTest::newRow("no options") << 7 << QList<int>{} << 0 << false << 7 << false << 7;
    }

    void optionStepper()
    {
        QFETCH(int, value);
        QFETCH(QList<int>, options);
        QFETCH(int, position);
        QFETCH(bool, minus);
        QFETCH(int, down);
        QFETCH(bool, plus);
        QFETCH(int, up);
        QCOMPARE(OptionStepper::position(value, options), position);
        QCOMPARE(OptionStepper::canDecrement(value, options), minus);
        QCOMPARE(OptionStepper::decremented(value, options), down);
        QCOMPARE(OptionStepper::canIncrement(value, options), plus);
        QCOMPARE(OptionStepper::incremented(value, options), up);
    }

    void dialSegment_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        // Steps snap to multiples of step and wrap past upper to 0. From 57 the next multiple, 60,
        // exceeds 59, so the result is 0.
        QTest::newRow("57 up wraps") << 57 << 59 << 5 << true << 0;
        QTest::newRow("55 up wraps") << 55 << 59 << 5 << true << 0;
        QTest::newRow("3 up snaps") << 3 << 59 << 5 << true << 5;
        QTest::newRow("3 down snaps") << 3 << 59 << 5 << false << 0;
        // Down from 0 wraps to the largest multiple of 5 not above 59, which is 55.
        QTest::newRow("0 down wraps") << 0 << 59 << 5 << false << 55;
        QTest::newRow("7 down snaps") << 7 << 59 << 5 << false << 5;
        QTest::newRow("57 down snaps") << 57 << 59 << 5 << false << 55;
        QTest::newRow("23 up wraps") << 23 << 23 << 1 << true << 0;
        QTest::newRow("0 down wraps hours") << 0 << 23 << 1 << false << 23;
        // From 50 with step 15 the next multiple is 60, which is beyond 59, so the result wraps to
        // 0.
        QTest::newRow("step 15 from 50") << 50 << 59 << 15 << true << 0;
        // A zero step is treated as 1, so 10 moves to 11.
        QTest::newRow("zero step counts as one") << 10 << 59 << 0 << true << 11;
    }

    void dialSegment()
    {
        QFETCH(int, value);
        QFETCH(int, upper);
        QFETCH(int, step);
        QFETCH(bool, up);
        QFETCH(int, expected);
        QCOMPARE(DialSegment::shifted(value, 0, upper, step, up), expected);
    }

    // The segments wrap on their own: minutes never carry into the hour and back.
    void timeDial_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("hour");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        // Minute up from 23:55 gives 23:00, and hour up gives 00:55: neither segment touches the
        // other.
        QTest::newRow("23:55 minute up") << 23 * 60 + 55 << false << true << 23 * 60;
        QTest::newRow("23:55 hour up") << 23 * 60 + 55 << true << true << 55;
        QTest::newRow("00:00 minute down") << 0 << false << false << 55;
        QTest::newRow("00:30 hour down") << 30 << true << false << 23 * 60 + 30;
    }

    void timeDial()
    {
        QFETCH(int, time);
        QFETCH(bool, hour);
        QFETCH(bool, up);
        QFETCH(int, expected);
        // The hour segment steps by 1 over 0…23, the minute segment by 5 over 0…59.
        const int result = hour ? TimeDial::withHour(time, DialSegment::shifted(time / 60, 0, 23, 1, up))
                                : TimeDial::withMinute(time, DialSegment::shifted(time % 60, 0, 59, 5, up));
        QCOMPARE(result, expected);
    }

    // The expected values match the total wrapped modulo 1440. Hour 24 on 10:05 gives 1445, which
    // is 5. Hour −1 gives −55, which is 23:05. Minute 60 gives 660, which is 11:00.
    void timeDialWrapsOutOfRangeWrites()
    {
        QCOMPARE(TimeDial::withHour(10 * 60 + 5, 24), 5);
        QCOMPARE(TimeDial::withHour(10 * 60 + 5, -1), 23 * 60 + 5);
        QCOMPARE(TimeDial::withMinute(10 * 60 + 5, 60), 11 * 60);
    }

    // Page up and down move the whole time by a quarter hour, carrying into the hour.
    void timeDialMovesByQuarters_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("17:30 up carries") << 17 * 60 + 30 << 15 << 17 * 60 + 45;
        // 17:50 plus 15 minutes is 18:05, carrying into the hour, unlike the dial segments.
        QTest::newRow("17:50 up into the next hour") << 17 * 60 + 50 << 15 << 18 * 60 + 5;
        QTest::newRow("23:50 up past midnight") << 23 * 60 + 50 << 15 << 5;
        // 10 − 15 = −5, which wraps to 1435, i.e. 23:55.
        QTest::newRow("00:10 down before midnight") << 10 << -15 << 23 * 60 + 55;
    }

    void timeDialMovesByQuarters()
    {
        QFETCH(int, time);
        QFETCH(int, delta);
        QFETCH(int, expected);
        QCOMPARE(TimeDial::moved(time, delta), expected);
    }

    void typedDigits_data()
    {
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("complete");
        // −1 means no digit yet. A first digit waits while a second could still keep the value
        // within upper: 1 could become 10…19, all ≤ 23.
        QTest::newRow("hour 1 waits for a second digit") << -1 << 1 << 23 << 1 << false;
        QTest::newRow("hour 1 then 8") << 1 << 8 << 23 << 18 << true;
        // 3 cannot grow, since 30 and up exceed 23, so it is complete at once.
        QTest::newRow("hour 3 cannot grow") << -1 << 3 << 23 << 3 << true;
        // 2 then 5 would make 25 > 23, so the 5 starts a new value instead.
        QTest::newRow("hour 2 then 5 starts again") << 2 << 5 << 23 << 5 << true;
        QTest::newRow("hour 0 then 0") << 0 << 0 << 23 << 0 << true;
        QTest::newRow("minute 5 waits") << -1 << 5 << 59 << 5 << false;
        QTest::newRow("minute 5 then 9") << 5 << 9 << 59 << 59 << true;
        // 70 and up exceed 59, so a first 7 completes the minutes.
        QTest::newRow("minute 7 cannot grow") << -1 << 7 << 59 << 7 << true;
    }

    void typedDigits()
    {
        QFETCH(int, entered);
        QFETCH(int, digit);
        QFETCH(int, upper);
        QFETCH(int, value);
        QFETCH(bool, complete);
        const TypedSegment typed = TypedSegment::typed(entered, digit, upper);
        QCOMPARE(typed.value, value);
        QCOMPARE(typed.complete, complete);
    }

    void dayPillsFollowTheLocalesWeek_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QString>("firstSymbol");
        // Pills are numbered with 1 for Sunday: German order starts at 2 (Monday) and ends with 1.
        QTest::newRow("German week starts Monday")
            << "de_DE" << QList<int>{2, 3, 4, 5, 6, 7, 1} << QStringLiteral("Mo");
        QTest::newRow("US week starts Sunday")
            << "en_US" << QList<int>{1, 2, 3, 4, 5, 6, 7} << QStringLiteral("Sun");
    }

    void dayPillsFollowTheLocalesWeek()
    {
        QFETCH(QString, locale);
        QFETCH(QList<int>, order);
        QFETCH(QString, firstSymbol);
        const QLocale l(locale);
        QCOMPARE(DayPills::ordered(l), order);
        QCOMPARE(DayPills::symbol(l, order.first()), firstSymbol);
    }

    void dayPillSymbolsDropAFinalFullStop()
    {
        // French short stand-alone names end with a full stop ("lun."); the pill drops it.
        const QLocale fr(QStringLiteral("fr_FR"));
        // Qt numbers Monday as day 1, which is pill 2 here.
        const QString raw = fr.standaloneDayName(1, QLocale::ShortFormat);
        // Stops with the raw name if the locale data has no trailing stop, since the check below
        // would then mean nothing.
        QVERIFY2(raw.endsWith(u'.'), qPrintable(raw));
        QCOMPARE(DayPills::symbol(fr, 2), raw.chopped(1));
    }

    void timelineSegments_data()
    {
        using S = DayTimeline::Segment;
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<S>>("segments");
        // Fractions of a 1440-minute day: 9:00 is 540 / 1440 = 0.375.
        QTest::newRow("working day") << 9 * 60 << 17 * 60 << QList<S>{{0.375, 17 * 60 / 1440.0}};
        // A range over midnight splits into 22:00 to the end of the day and the start of the day
        // to 06:00 (0.25).
        QTest::newRow("over midnight")
            << 22 * 60 << 6 * 60 << QList<S>{{22 * 60 / 1440.0, 1.0}, {0.0, 0.25}};
        // Equal start and end mean the whole day, not an empty range.
        QTest::newRow("start equals end is the whole day") << 480 << 480 << QList<S>{{0.0, 1.0}};
        // Ending at midnight still yields a second segment, {0, 0}, of zero length.
        QTest::newRow("ends at midnight: an empty segment at the start")
            << 22 * 60 << 0 << QList<S>{{22 * 60 / 1440.0, 1.0}, {0.0, 0.0}};
        QTest::newRow("one minute") << 600 << 601 << QList<S>{{600 / 1440.0, 601 / 1440.0}};
    }

    void timelineSegments()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QList<DayTimeline::Segment>, segments);
        QCOMPARE(DayTimeline::segments(start, end), segments);
    }

    // Seconds are dropped: 00:00:59 counts as 0, and 23:59:59 as minute 1439 of 1440.
    void timelineNowIgnoresSeconds_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("fraction");
        QTest::newRow("midnight") << QTime(0, 0, 59) << 0.0;
        QTest::newRow("noon") << QTime(12, 0, 30) << 0.5;
        QTest::newRow("last minute") << QTime(23, 59, 59) << 1439 / 1440.0;
    }

    void timelineNowIgnoresSeconds()
    {
        QFETCH(QTime, time);
        QFETCH(double, fraction);
        QCOMPARE(DayTimeline::nowFraction(QDateTime(QDate(2026, 3, 2), time)), fraction);
    }
};

QTEST_GUILESS_MAIN(TestInputLogic)
#include "test_input_logic.moc"
