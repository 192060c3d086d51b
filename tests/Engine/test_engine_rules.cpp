/*
 * Tests the pure decision functions in `rules` against fixed inputs, with no timers or engine
 * involved. The functions cover schedule windows, pause-reason priority, the app, battery and idle
 * rules, and the auto-stop, effective and workday-end deadlines. Each check is data-driven: a
 * `_data` slot builds a table of rows, and the matching slot fetches the columns, fills a fresh
 * default `Config` with only the fields under test and compares the rule's answer. Rows that
 * depend on dates are read in the system zone, which `initTestCase` requires to be Europe/Berlin.
 * `at()` builds local wall-clock times, while `berlin()` builds exact instants that stay
 * unambiguous around clock changes.
 */
#include "Engine/Rules.h"

#include "Platform/RunningApplications.h"
#include "support/fakes/FakeRunningApplications.h"

#include <QTest>
#include <QTimeZone>

using namespace morvane;
using namespace morvane::test;
using Reason = JiggleEngine::PauseReason;

namespace {

// Builds a QDateTime with the default local-time spec, so each row means wall-clock time in the
// system zone; seconds default to 0.
QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// Written with its offset: the Berlin wall-clock time alone is ambiguous around a change.
QDateTime berlin(const char *isoWithOffset)
{
    // The explicit offset fixes a single instant, for example the repeated 02:30 in autumn. These
    // values serve as expected results and are compared as milliseconds since the epoch.
    return QDateTime::fromString(QString::fromLatin1(isoWithOffset), Qt::ISODate);
}

} // namespace

class TestEngineRules : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every other slot. A failure here stops QtTest from running the remaining
    // functions, so no date row is judged in the wrong zone.
    void initTestCase()
    {
        // The Berlin zone gives the daylight-saving cases real gaps and repeats.
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
    }

    void scheduleWindow_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QList<int>>("chosen"); // weekday numbers, Sunday 1
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("inside");

        // `nine` paired with itself means a whole-day window; `ten` holds 22:00 and is the start
        // of the overnight rows.
        const QTime nine(9, 0), six(6, 0), ten(22, 0), eighteen(18, 0);
        const QList<int> monday{Weekday::monday};
        const QList<int> friday{Weekday::friday};
        const QList<int> sunday{Weekday::sunday};
        // 2026-03-02 is a Monday, 2026-03-06 a Friday, 2026-03-07 a Saturday.
        QTest::newRow("whole day, chosen, midnight") << nine << nine << monday << at(2026, 3, 2, 0, 0) << true;
        // Start equal to end covers the whole chosen day: Monday 00:00 and 23:59 are inside, while
        // Tuesday noon is outside because only Monday is chosen.
        QTest::newRow("whole day, chosen, last minute") << nine << nine << monday << at(2026, 3, 2, 23, 59) << true;
        QTest::newRow("whole day, not chosen") << nine << nine << monday << at(2026, 3, 3, 12, 0) << false;
        // A same-day window is half-open: 09:00 is inside, 08:59 is before it, and 18:00 is
        // already outside.
        QTest::newRow("day window, at start") << nine << eighteen << monday << at(2026, 3, 2, 9, 0) << true;
        QTest::newRow("day window, before start") << nine << eighteen << monday << at(2026, 3, 2, 8, 59) << false;
        QTest::newRow("day window, at end") << nine << eighteen << monday << at(2026, 3, 2, 18, 0) << false;
        QTest::newRow("day window, other day") << nine << eighteen << monday << at(2026, 3, 3, 10, 0) << false;
        // An overnight window belongs to the day it starts on. Friday 22:00 through Saturday 05:59
        // is open, while Friday 05:00 and Saturday 23:00 are closed because Saturday itself is not
        // chosen.
        QTest::newRow("overnight, friday evening") << ten << six << friday << at(2026, 3, 6, 22, 0) << true;
        QTest::newRow("overnight, friday before start") << ten << six << friday << at(2026, 3, 6, 21, 59) << false;
        QTest::newRow("overnight, saturday morning") << ten << six << friday << at(2026, 3, 7, 5, 59) << true;
        QTest::newRow("overnight, saturday at end") << ten << six << friday << at(2026, 3, 7, 6, 0) << false;
        QTest::newRow("overnight, friday early morning") << ten << six << friday << at(2026, 3, 6, 5, 0) << false;
        QTest::newRow("overnight, saturday evening") << ten << six << friday << at(2026, 3, 7, 23, 0) << false;
        // Sunday night runs into Monday: the week wraps round.
        QTest::newRow("overnight, monday morning after sunday") << ten << six << sunday << at(2026, 3, 2, 5, 0) << true;
        // With no chosen days the window never opens, even in the whole-day form.
        QTest::newRow("no days") << nine << nine << QList<int>() << at(2026, 3, 2, 12, 0) << false;
        // Read in local time, whatever zone the moment was written in.
        QTest::newRow("utc moment, local monday 09:30") << nine << eighteen << monday
                                                        << QDateTime(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC) << true;
    }
    // Builds a Config from one row and asks `scheduleWindowOpen` whether `now` falls inside.
    void scheduleWindow()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QList<int>, chosen);
        QFETCH(QDateTime, now);
        QFETCH(bool, inside);
        Config c;
        c.scheduleStart = TimeOfDay::of(start);
        c.scheduleEnd = TimeOfDay::of(end);
        // Clears first, so only the row's days count, whatever default set `Config` starts with.
        c.scheduleDays.clear();
        for (int n : chosen)
            c.scheduleDays.insert(*Weekday::fromRawValue(n));
        QCOMPARE(rules::scheduleWindowOpen(c, now), inside);
    }

    // The rows fix the priority of pause reasons: missing permission first, then a locked screen
    // (only when `pauseOnLock` is set), then sleep, and the app rule last.
    void pauseOrder_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("pauseOnLock");
        QTest::addColumn<bool>("asleep");
        QTest::addColumn<bool>("appMissing");
        QTest::addColumn<int>("expected"); // -1: no pause

        // Every condition is present, yet only the first in priority is reported.
        QTest::newRow("all at once: permission first") << false << true << true << true << true << int(Reason::noPermission);
        QTest::newRow("locked before asleep") << true << true << true << true << true << int(Reason::screenLocked);
        QTest::newRow("lock ignored when not wanted") << true << true << false << true << true << int(Reason::systemAsleep);
        QTest::newRow("asleep before app") << true << false << true << true << true << int(Reason::systemAsleep);
        QTest::newRow("app rule last") << true << false << true << false << true << int(Reason::appCondition);
        // The screen is locked but `pauseOnLock` is off, nothing else holds, and the watched app
        // runs, so no pause is reported.
        QTest::newRow("none") << true << true << false << false << false << -1;
    }
    void pauseOrder()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, locked);
        QFETCH(bool, pauseOnLock);
        QFETCH(bool, asleep);
        QFETCH(bool, appMissing);
        QFETCH(int, expected);
        Config c;
        c.pauseOnLock = pauseOnLock;
        c.appRuleEnabled = true;
        // Watches one app by its identifier only; the other `WatchedApp` fields stay empty.
        c.appRuleApps = {WatchedApp{QStringLiteral("org.example.Editor"), {}, {}}};
        FakeRunningApplications apps;
        // Launching the watched app in the fake satisfies the app rule, as the "none" row expects,
        // so only `appMissing` rows can end on `appCondition`.
        if (!appMissing)
            apps.launch(QStringLiteral("org.example.Editor"));
        // The braced context is trust, lock, sleep and a pointer to the application list, in that
        // order.
        const auto reason = rules::pauseReason(c, {trusted, locked, asleep, &apps});
        // Compares presence first and then the value; the row's int is cast back to `Reason`, with
        // -1 meaning no reason.
        QCOMPARE(reason.has_value(), expected >= 0);
        if (reason)
            QCOMPARE(*reason, Reason(expected));
    }

    // Passing a null application list means no watched app can be found running.
    void appRuleWithoutApplicationList()
    {
        // A desktop that cannot list applications runs none of the watched ones.
        Config c;
        c.appRuleEnabled = true;
        c.appRuleApps = {WatchedApp{QStringLiteral("editor"), {}, {}}};
        QVERIFY(!rules::appRuleSatisfied(c, nullptr));
        // A default-constructed context raises none of the earlier reasons, so the result falls
        // through to the app rule.
        QCOMPARE(rules::pauseReason(c, {}), Reason::appCondition);
        c.appRuleApps.clear();
        // With nothing watched, the rule holds even without a list.
        QVERIFY(rules::appRuleSatisfied(c, nullptr));
    }

    // Covers three conditions. `running` needs a watched app running, and `frontmost` needs one in
    // front. `background` needs a watched app running that is not the frontmost, so an empty front
    // or another app in front satisfies it.
    void appRule_data()
    {
        QTest::addColumn<AppCondition>("condition");
        QTest::addColumn<QStringList>("watched");
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QString>("front");
        QTest::addColumn<bool>("met");

        const QStringList editor{QStringLiteral("editor")};
        const QStringList both{QStringLiteral("editor"), QStringLiteral("player")};
        // An empty watched list satisfies every condition.
        QTest::newRow("nothing watched: running") << AppCondition::running << QStringList() << QStringList() << "" << true;
        QTest::newRow("nothing watched: frontmost") << AppCondition::frontmost << QStringList() << QStringList() << "" << true;
        QTest::newRow("nothing watched: background") << AppCondition::background << QStringList() << QStringList() << "" << true;
        QTest::newRow("running: yes") << AppCondition::running << editor << both << "player" << true;
        QTest::newRow("running: no") << AppCondition::running << editor << QStringList{"player"} << "player" << false;
        QTest::newRow("frontmost: yes") << AppCondition::frontmost << editor << both << "editor" << true;
        QTest::newRow("frontmost: behind") << AppCondition::frontmost << editor << both << "player" << false;
        QTest::newRow("frontmost: nothing in front") << AppCondition::frontmost << editor << both << "" << false;
        QTest::newRow("background: only one, in front") << AppCondition::background << editor << both << "editor" << false;
        QTest::newRow("background: behind") << AppCondition::background << editor << both << "player" << true;
        QTest::newRow("background: nothing in front") << AppCondition::background << editor << editor << "" << true;
        // Both apps are watched and the editor is in front, so the player running behind it meets
        // `background`.
        QTest::newRow("background: another in front") << AppCondition::background << both << both << "editor" << true;
    }
    void appRule()
    {
        QFETCH(AppCondition, condition);
        QFETCH(QStringList, watched);
        QFETCH(QStringList, running);
        QFETCH(QString, front);
        QFETCH(bool, met);
        Config c;
        c.appRuleCondition = condition;
        for (const QString &id : watched)
            c.appRuleApps.append(WatchedApp{id, id, {}});
        FakeRunningApplications apps;
        for (const QString &id : running)
            apps.launch(id);
        // Called even with an empty string, which the rows use for no frontmost app.
        apps.setFrontmost(front);
        QCOMPARE(rules::appRuleSatisfied(c, &apps), met);
    }

    // The rule applies only when enabled, a battery exists, the machine runs on battery, and the
    // level is at or below the threshold of 20; 20 applies and 21 does not.
    void batteryRule_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hasBattery");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<bool>("onBattery");
        QTest::addColumn<bool>("applies");

        QTest::newRow("at the threshold on battery") << true << true << qint64(20) << true << true;
        QTest::newRow("below the threshold on battery") << true << true << qint64(5) << true << true;
        QTest::newRow("above the threshold on battery") << true << true << qint64(21) << true << false;
        QTest::newRow("at the threshold on mains") << true << true << qint64(20) << false << false;
        QTest::newRow("rule off") << false << true << qint64(5) << true << false;
        QTest::newRow("no battery") << true << false << qint64(0) << true << false;
    }
    void batteryRule()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hasBattery);
        QFETCH(qint64, level);
        QFETCH(bool, onBattery);
        QFETCH(bool, applies);
        Config c;
        c.batteryRuleEnabled = enabled;
        c.batteryThreshold = 20;
        // Left empty, it stands for a machine without a battery, which never triggers the rule.
        std::optional<BatteryStatus> battery;
        if (hasBattery)
            battery = BatteryStatus{level, onBattery, false};
        QCOMPARE(rules::batteryRuleApplies(c, battery), applies);
    }

    // Stored delays below 15 s are raised to 15 s, including negative ones. Otherwise the idle
    // time must reach the delay exactly: 59.5 s waits and 60 s acts.
    void idleLongEnough_data()
    {
        QTest::addColumn<qint64>("idleDelay");
        QTest::addColumn<double>("idle");
        QTest::addColumn<bool>("enough");
        QTest::newRow("stored 5 waits below 15 s") << qint64(5) << 14.9 << false;
        QTest::newRow("stored 5 acts at 15 s") << qint64(5) << 15.0 << true;
        QTest::newRow("stored below zero acts at 15 s") << qint64(-60) << 15.0 << true;
        QTest::newRow("60 waits at 59.5 s") << qint64(60) << 59.5 << false;
        QTest::newRow("60 acts at 60 s") << qint64(60) << 60.0 << true;
    }
    void idleLongEnough()
    {
        QFETCH(qint64, idleDelay);
        QFETCH(double, idle);
        QFETCH(bool, enough);
        Config c;
        c.idleDelay = idleDelay;
        QCOMPARE(rules::idleLongEnough(c, idle), enough);
    }

    // In `at` mode the deadline is the next occurrence of the time strictly after switch-on, so
    // switching on at 18:00 gives tomorrow's 18:00. A time missing in the spring gap maps to the
    // jump at 03:00+02:00, and a repeated autumn time takes its first occurrence. Hours or minutes
    // outside the day give no deadline. In `after` mode the duration is added, and zero gives
    // none.
    void autoStopDeadline_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<AutoStopMode>("mode");
        QTest::addColumn<TimeOfDay>("setting");
        QTest::addColumn<QDateTime>("switchOn");
        QTest::addColumn<QDateTime>("deadline"); // invalid: none

        // `m` is shorthand for the `at` mode used by most rows.
        const auto m = AutoStopMode::at;
        const TimeOfDay eighteen{18, 0}, gap{2, 30};
        QTest::newRow("at, later today") << true << m << eighteen << at(2026, 3, 2, 9, 0) << at(2026, 3, 2, 18, 0);
        QTest::newRow("switched off") << false << m << eighteen << at(2026, 3, 2, 9, 0) << QDateTime();
        QTest::newRow("at, switched on at the stop time") << true << m << eighteen << at(2026, 3, 2, 18, 0) << at(2026, 3, 3, 18, 0);
        QTest::newRow("at, switched on after it") << true << m << TimeOfDay{8, 0} << at(2026, 3, 2, 9, 0) << at(2026, 3, 3, 8, 0);
        // The wall-clock time 09:00 is kept across the change. That is 22 elapsed hours after
        // 10:00 CET, not 24.
        QTest::newRow("at, across the spring change") << true << m << TimeOfDay{9, 0} << at(2026, 3, 28, 10, 0) << at(2026, 3, 29, 9, 0);
        // 02:00 to 03:00 does not exist on 2026-03-29 in Berlin.
        const QDateTime clockJump = berlin("2026-03-29T03:00:00+02:00");
        QTest::newRow("at, in the spring gap, switched on before it") << true << m << gap << at(2026, 3, 29, 1, 0) << clockJump;
        QTest::newRow("at, in the spring gap, switched on the day before") << true << m << gap << at(2026, 3, 28, 10, 0) << clockJump;
        // After the gap has passed, the next 02:30 is on 2026-03-30, which exists normally.
        QTest::newRow("at, in the spring gap, switched on after it") << true << m << gap << at(2026, 3, 29, 10, 0) << at(2026, 3, 30, 2, 30);
        QTest::newRow("at, repeated in autumn: the first") << true << m << gap << at(2026, 10, 25, 1, 0)
                                                           << berlin("2026-10-25T02:30:00+02:00");
        QTest::newRow("at, an hour outside the day") << true << m << TimeOfDay{24, 0} << at(2026, 3, 2, 9, 0) << QDateTime();
        QTest::newRow("at, a minute outside the hour") << true << m << TimeOfDay{9, -1} << at(2026, 3, 2, 8, 0) << QDateTime();
        // 09:00 plus 2 h 30 min gives 11:30 the same day.
        QTest::newRow("after 2:30") << true << AutoStopMode::after << gap << at(2026, 3, 2, 9, 0) << at(2026, 3, 2, 11, 30);
        QTest::newRow("after 0:00 is none") << true << AutoStopMode::after << TimeOfDay{0, 0} << at(2026, 3, 2, 9, 0) << QDateTime();
        // A huge stored duration is far away, never in the past.
        QTest::newRow("after a huge duration") << true << AutoStopMode::after << TimeOfDay{std::numeric_limits<qint64>::max(), 0}
                                               << at(2026, 3, 2, 9, 0) << at(2026, 3, 2, 9, 0).addMSecs(qint64(1000.0 * 365.25 * 24 * 3600 * 1000));
    }
    void autoStopDeadline()
    {
        QFETCH(bool, enabled);
        QFETCH(AutoStopMode, mode);
        QFETCH(TimeOfDay, setting);
        QFETCH(QDateTime, switchOn);
        QFETCH(QDateTime, deadline);
        Config c;
        c.autoStopEnabled = enabled;
        c.autoStopMode = mode;
        // Both fields get the same value, so the mode alone decides which one `autoStopDeadline`
        // reads.
        c.autoStopAt = c.autoStopAfter = setting;
        const auto result = rules::autoStopDeadline(c, switchOn);
        // Compares presence, then the instant in milliseconds, so differing zone representations
        // of the same moment still match.
        QCOMPARE(result.has_value(), deadline.isValid());
        if (result)
            QCOMPARE(result->toMSecsSinceEpoch(), deadline.toMSecsSinceEpoch());
    }

    // The result is the earlier of the two deadlines when both exist, the one present when only
    // one exists, and none otherwise.
    void effectiveDeadline_data()
    {
        QTest::addColumn<QDateTime>("session");
        QTest::addColumn<QDateTime>("autoStop");
        QTest::addColumn<QDateTime>("expected"); // invalid: none
        const QDateTime five = at(2026, 3, 2, 17, 0), six = at(2026, 3, 2, 18, 0);
        QTest::newRow("auto-stop first") << six << five << five;
        QTest::newRow("session first") << five << six << five;
        QTest::newRow("session only") << six << QDateTime() << six;
        QTest::newRow("auto-stop only") << QDateTime() << five << five;
        QTest::newRow("neither") << QDateTime() << QDateTime() << QDateTime();
    }
    void effectiveDeadline()
    {
        QFETCH(QDateTime, session);
        QFETCH(QDateTime, autoStop);
        QFETCH(QDateTime, expected);
        // Maps an invalid QDateTime, which the rows use for none, to `std::nullopt` on both sides
        // of the comparison.
        const auto given = [](const QDateTime &d) { return d.isValid() ? std::optional(d) : std::nullopt; };
        QCOMPARE(rules::effectiveDeadline(given(session), given(autoStop)), given(expected));
    }

    // Today's end counts only while it is still ahead. At exactly 17:30 there is none, and it does
    // not roll over to tomorrow. Spring-gap and autumn-repeat times resolve as for auto-stop, and
    // hour 25 gives none.
    void workdayEndToday_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<TimeOfDay>("end");
        QTest::addColumn<QDateTime>("expected"); // invalid: none

        const TimeOfDay halfPastFive{17, 30}, gap{2, 30};
        QTest::newRow("a second before") << at(2026, 3, 2, 17, 29, 59) << halfPastFive << at(2026, 3, 2, 17, 30);
        QTest::newRow("at the time") << at(2026, 3, 2, 17, 30) << halfPastFive << QDateTime();
        QTest::newRow("skipped by the spring change") << at(2026, 3, 29, 1, 0) << gap << berlin("2026-03-29T03:00:00+02:00");
        QTest::newRow("repeated in autumn: the first") << at(2026, 10, 25, 1, 0) << gap << berlin("2026-10-25T02:30:00+02:00");
        QTest::newRow("an hour outside the day") << at(2026, 3, 2, 9, 0) << TimeOfDay{25, 0} << QDateTime();
    }
    void workdayEndToday()
    {
        QFETCH(QDateTime, now);
        QFETCH(TimeOfDay, end);
        QFETCH(QDateTime, expected);
        Config c;
        c.workdayEnd = end;
        const auto result = rules::workdayEndToday(c, now);
        QCOMPARE(result.has_value(), expected.isValid());
        if (result)
            QCOMPARE(result->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    }
};

// Runs the tests without a GUI application; the `.moc` include is needed because the `Q_OBJECT`
// class is declared in this `.cpp` file.
QTEST_GUILESS_MAIN(TestEngineRules)
#include "test_engine_rules.moc"
