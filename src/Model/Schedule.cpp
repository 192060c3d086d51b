/*
 * Gives schedules their types: a time of day with JSON form, a weekday numbered Sunday 1 to
 * Saturday 7, and a set of weekdays as JSON. Weekday converts to and from Qt's Monday-first
 * numbering and lists the week from any first day, for example a locale's. dailyWindowOpening
 * decides whether a minute of the day lies inside a daily window and, for a window that runs past
 * midnight, whether it belongs to the previous day's opening. Decoding is strict: a wrong type
 * fails the whole value rather than being guessed.
 */
#include "Model/Schedule.h"

#include "Core/Fmt.h"
#include "Model/JsonRead.h"

#include <algorithm>

namespace morvane {

QJsonObject TimeOfDay::toJson() const
{
    return QJsonObject{{QStringLiteral("hour"), hour}, {QStringLiteral("minute"), minute}};
}

std::optional<TimeOfDay> TimeOfDay::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    TimeOfDay t;
    // Both members must be present and whole numbers; ranges are not checked here, so {"hour": 30,
    // "minute": 0} decodes and only clockTime refuses it.
    if (!json::read(o, QLatin1StringView("hour"), t.hour, json::toInteger)
        || !json::read(o, QLatin1StringView("minute"), t.minute, json::toInteger))
        return std::nullopt;
    return t;
}

std::optional<QTime> TimeOfDay::clockTime() const
{
    // Example: hour 24 or minute 60 gives nothing rather than a QTime that is not valid.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return QTime(int(hour), int(minute));
}

TimeOfDay TimeOfDay::of(const QTime &time)
{
    return TimeOfDay{time.hour(), time.minute()};
}

QString Fmt::duration(const TimeOfDay &time, const QLocale &locale)
{
    // The time read as a duration: 1:30 becomes 90 minutes.
    return shortDuration(time.minutesOfDay(), locale);
}

std::optional<Weekday> Weekday::fromRawValue(qint64 raw)
{
    // Anything below 1 or above 7 gives nothing; there is no wrapping.
    if (raw < sunday || raw > saturday)
        return std::nullopt;
    return Weekday(Value(raw));
}

Weekday Weekday::fromQt(Qt::DayOfWeek day)
{
    // Qt Monday 1 becomes 2 (monday); Qt Sunday 7 becomes 7 % 7 + 1 = 1 (sunday).
    return Weekday(Value(int(day) % 7 + 1));
}

Qt::DayOfWeek Weekday::qtDay() const
{
    // The inverse of fromQt: monday 2 becomes Qt 1, and sunday is handled apart because 1 - 1 = 0
    // is no Qt day.
    return m_value == sunday ? Qt::Sunday : Qt::DayOfWeek(m_value - 1);
}

Weekday Weekday::previous() const
{
    // Wraps Sunday back to Saturday.
    return m_value == sunday ? Weekday(saturday) : Weekday(Value(m_value - 1));
}

const std::array<Weekday, 7> &Weekday::allCases()
{
    static const std::array<Weekday, 7> days{monday, tuesday, wednesday, thursday,
                                             friday, saturday, sunday};
    return days;
}

const QSet<Weekday> &Weekday::workdays()
{
    static const QSet<Weekday> days{monday, tuesday, wednesday, thursday, friday};
    return days;
}

const QSet<Weekday> &Weekday::everyDay()
{
    // Built from allCases, so it holds the same seven days.
    static const QSet<Weekday> days(allCases().begin(), allCases().end());
    return days;
}

QList<Weekday> Weekday::ordered(int firstWeekday)
{
    QList<Weekday> days;
    days.reserve(7);
    for (int i = 0; i < 7; ++i) {
        // Written so that a first weekday outside 1...7 still yields seven distinct days.
        const int raw = (((firstWeekday - 1 + i) % 7) + 7) % 7 + 1;
        days.append(Weekday(Value(raw)));
    }
    return days;
}

QList<Weekday> Weekday::ordered(const QLocale &calendar)
{
    // The locale's first day is in Qt numbering, so it is converted before use.
    return ordered(fromQt(calendar.firstDayOfWeek()).rawValue());
}

DailyWindowOpening dailyWindowOpening(const TimeOfDay &start, const TimeOfDay &end,
                                      qint64 minuteOfDay)
{
    const qint64 s = start.minutesOfDay();
    const qint64 e = end.minutesOfDay();
    if (s == e)
        return DailyWindowOpening::sameDay;
    if (s < e)
        return s <= minuteOfDay && minuteOfDay < e ? DailyWindowOpening::sameDay
                                                   : DailyWindowOpening::none;
    // Overnight window, e.g. 22:00 to 06:00: minute 1380 (23:00) opened today, minute 120 (02:00)
    // belongs to the opening of the day before, and minute 600 is closed.
    if (minuteOfDay >= s)
        return DailyWindowOpening::sameDay;
    if (minuteOfDay < e)
        return DailyWindowOpening::dayBefore;
    return DailyWindowOpening::none;
}

QJsonArray weekdaysToJson(const WeekdaySet &days)
{
    QList<int> raw;
    for (const Weekday d : days)
        raw.append(d.rawValue());
    // Sorted because a QSet iterates in no fixed order, and without sorting the same set could be
    // written as different text.
    std::sort(raw.begin(), raw.end());
    QJsonArray out;
    for (const int r : raw)
        out.append(r);
    return out;
}

std::optional<WeekdaySet> weekdaysFromJson(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    WeekdaySet days;
    for (const QJsonValue &element : value.toArray()) {
        const auto raw = json::toInteger(element);
        const auto day = raw ? Weekday::fromRawValue(*raw) : std::nullopt;
        if (!day)
            return std::nullopt;
        // A repeated number simply collapses into one day of the set.
        days.insert(*day);
    }
    return days;
}

} // namespace morvane
