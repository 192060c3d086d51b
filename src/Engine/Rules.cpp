/*
 * Decides the engine's rules as pure functions of the settings, the session facts and the time,
 * reading nothing else but the system time zone and, when given, the running-applications object.
 * Every time is first turned into local time. nextExistingTime then maps a wall-clock time on a
 * given date onto a real instant across clock changes, and both the "at" auto-stop and the workday
 * end rely on it. The other functions combine plain comparisons of Config fields with what the
 * session reports, and keep no state between calls.
 */
#include "Engine/Rules.h"

#include "Platform/RunningApplications.h"

#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace morvane::rules {

namespace {

// The first instant at or after the wall-clock time on that day: a time that a clock change
// skips becomes the moment the clock jumps, a repeated time its first occurrence.
std::optional<QDateTime> nextExistingTime(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime candidate(date, time);
    // A time inside a spring-forward gap either makes the value invalid or comes back shifted, so
    // a date or time that differs from the request marks it as skipped.
    if (!candidate.isValid() || candidate.date() != date || candidate.time() != time) {
        // Skipped: the first existing time after the gap is the moment the clock jumps.
        const auto jump = QTimeZone::systemTimeZone().nextTransition(date.startOfDay());
        const QDateTime local = jump.atUtc.toLocalTime();
        // The search from midnight finds the day's first transition, which is rejected if it falls
        // on another day or before the asked time. Example: asking for 02:30 when the clock jumps
        // from 02:00 to 03:00 gives the transition shown as 03:00, which is kept.
        if (!jump.atUtc.isValid() || local.date() != date || local.time() < time)
            return std::nullopt;
        return local;
    }
    // Repeated: the same wall-clock time may also exist an offset change earlier.
    for (qint64 back : {1800, 3600, 7200}) {
        const QDateTime earlier = candidate.addSecs(-back);
        if (earlier.date() == date && earlier.time() == time)
            return earlier;
    }
    return candidate;
}

} // namespace

bool scheduleWindowOpen(const Config &config, const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    // No scheduled days means the window is never open, whatever the hours.
    if (config.scheduleDays.isEmpty() || !local.date().isValid())
        return false;
    const Weekday today = Weekday::of(local.date());
    // The hours decide whether and how the window is open now; the dayBefore case is judged by
    // yesterday's weekday, not today's.
    switch (dailyWindowOpening(config.scheduleStart, config.scheduleEnd,
                               TimeOfDay::of(local.time()).minutesOfDay())) {
    case DailyWindowOpening::none:
        return false;
    case DailyWindowOpening::sameDay:
        return config.scheduleDays.contains(today);
    case DailyWindowOpening::dayBefore:
        return config.scheduleDays.contains(today.previous());
    }
    // Reached only for a value outside the enumerators.
    return false;
}

std::optional<JiggleEngine::PauseReason> pauseReason(const Config &config, const SessionFacts &facts)
{
    using PauseReason = JiggleEngine::PauseReason;
    // The order of the checks sets priority: missing trust wins over everything, and with the
    // screen locked and the system asleep, screenLocked is reported.
    if (!facts.isTrusted)
        return PauseReason::noPermission;
    if (config.pauseOnLock && facts.screenLocked)
        return PauseReason::screenLocked;
    if (facts.systemAsleep)
        return PauseReason::systemAsleep;
    if (config.appRuleEnabled && !appRuleSatisfied(config, facts.apps))
        return PauseReason::appCondition;
    return std::nullopt;
}

bool appRuleSatisfied(const Config &config, const RunningApplications *apps)
{
    QSet<QString> watched;
    for (const WatchedApp &app : config.appRuleApps)
        watched.insert(app.bundleID);
    // An empty watch list never pauses the engine.
    if (watched.isEmpty())
        return true;
    const auto runningWatched = [&] {
        QSet<QString> ids;
        // A null apps object counts as nothing running and no frontmost app.
        if (apps) {
            for (const DesktopApplication &app : apps->running()) {
                if (!app.id.isEmpty() && watched.contains(app.id))
                    ids.insert(app.id);
            }
        }
        return ids;
    };
    const auto frontID = [&]() -> std::optional<QString> {
        if (!apps)
            return std::nullopt;
        const auto front = apps->frontmost();
        if (!front || front->id.isEmpty())
            return std::nullopt;
        return front->id;
    };
    switch (config.appRuleCondition) {
    case AppCondition::running:
        return !runningWatched().isEmpty();
    case AppCondition::frontmost: {
        const auto front = frontID();
        return front && watched.contains(*front);
    }
    case AppCondition::background: {
        QSet<QString> ids = runningWatched();
        // Without a frontmost app an empty id is removed, which changes nothing since empty ids
        // are never collected. Example: watched a and b both running with a frontmost leaves b, so
        // the rule holds.
        ids.remove(frontID().value_or(QString()));
        return !ids.isEmpty();
    }
    }
    return false;
}

bool batteryRuleApplies(const Config &config, const std::optional<BatteryStatus> &battery)
{
    // A missing status never applies, and the threshold is inclusive: level 20 with threshold 20
    // applies.
    return config.batteryRuleEnabled && battery && battery->onBattery
        && battery->level <= config.batteryThreshold;
}

bool idleLongEnough(const Config &config, double idleSeconds)
{
    // The delay is floored by effectiveIdleDelay, so a stored 5 seconds still waits 15.
    return idleSeconds >= double(config.effectiveIdleDelay());
}

std::optional<QDateTime> autoStopDeadline(const Config &config, const QDateTime &enabledSince)
{
    if (!config.autoStopEnabled)
        return std::nullopt;
    if (config.autoStopMode == AutoStopMode::after) {
        // In floating point: a huge stored duration must not wrap round into the past.
        const double seconds =
            (double(config.autoStopAfter.hour) * 60 + double(config.autoStopAfter.minute)) * 60;
        if (seconds > 0)
            return enabledSince.addMSecs(JiggleEngine::span(seconds).count());
        return std::nullopt;
    }
    const auto time = config.autoStopAt.clockTime();
    if (!time)
        return std::nullopt;
    // A stop time that a clock change skips stops when the clock jumps past it.
    const QDateTime since = enabledSince.toLocalTime();
    // Today's stop time counts only when strictly after the switch-on moment; otherwise, or when
    // today has no such time, tomorrow's is used. Example: switched on at 18:30 with a stop at
    // 18:00 stops tomorrow at 18:00.
    if (const auto at = nextExistingTime(since.date(), *time); at && *at > since)
        return at;
    return nextExistingTime(since.date().addDays(1), *time);
}

std::optional<QDateTime> effectiveDeadline(const std::optional<QDateTime> &sessionDeadline,
                                           const std::optional<QDateTime> &autoStop)
{
    // Neither set gives none.
    if (sessionDeadline && autoStop)
        return std::min(*sessionDeadline, *autoStop);
    return sessionDeadline ? sessionDeadline : autoStop;
}

std::optional<QDateTime> workdayEndToday(const Config &config, const QDateTime &now)
{
    const auto time = config.workdayEnd.clockTime();
    if (!time)
        return std::nullopt;
    const QDateTime local = now.toLocalTime();
    const auto date = nextExistingTime(local.date(), *time);
    // A workday end equal to or before now gives none, not tomorrow's.
    if (date && *date > local)
        return date;
    return std::nullopt;
}

} // namespace morvane::rules
