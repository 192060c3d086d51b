#pragma once

#include <QDate>
#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QSet>
#include <QTime>

#include <array>
#include <compare>
#include <optional>

namespace morvane {

// A clock time, or a duration in hours and minutes. Ranges are kept by the editors that
// make values; the type itself neither clamps nor validates.
struct TimeOfDay
{
    Q_GADGET
    Q_PROPERTY(qint64 hour MEMBER hour)
    Q_PROPERTY(qint64 minute MEMBER minute)

public:
    qint64 hour = 0;
    qint64 minute = 0;

    qint64 minutesOfDay() const { return hour * 60 + minute; }
    // Read as a duration.
    qint64 seconds() const { return minutesOfDay() * 60; }
    // Read as a clock time; none when the hour or minute lies outside a day.
    std::optional<QTime> clockTime() const;
    // The hour and minute of a clock time.
    static TimeOfDay of(const QTime &time);

    bool operator==(const TimeOfDay &) const = default;
    // Ordered by the minute of the day; equality stays memberwise.
    std::weak_ordering operator<=>(const TimeOfDay &other) const
    {
        return minutesOfDay() <=> other.minutesOfDay();
    }

    QJsonObject toJson() const;
    // Both members required, each an integer.
    static std::optional<TimeOfDay> fromJson(const QJsonValue &value);
};

inline size_t qHash(const TimeOfDay &t, size_t seed = 0)
{
    return qHashMulti(seed, t.hour, t.minute);
}

namespace Fmt {
// A time of day read as a duration: hours and minutes, abbreviated, zero units left out.
QString duration(const TimeOfDay &time, const QLocale &locale = QLocale());
} // namespace Fmt

// A day of the week numbered as the Gregorian calendar does: Sunday 1 ... Saturday 7.
class Weekday
{
public:
    enum Value : int { sunday = 1, monday, tuesday, wednesday, thursday, friday, saturday };

    constexpr Weekday(Value v) : m_value(v) {}

    // 1 gives Sunday ... 7 Saturday; any other number gives nothing.
    static std::optional<Weekday> fromRawValue(qint64 raw);
    // Qt counts Monday 1 ... Sunday 7.
    static Weekday fromQt(Qt::DayOfWeek day);
    static Weekday of(const QDate &date) { return fromQt(Qt::DayOfWeek(date.dayOfWeek())); }
    Qt::DayOfWeek qtDay() const;
    constexpr int rawValue() const { return m_value; }
    constexpr int id() const { return m_value; }
    constexpr Value value() const { return m_value; }

    // The day before; an overnight schedule window needs it for the hours after midnight.
    Weekday previous() const;

    // Monday first.
    static const std::array<Weekday, 7> &allCases();
    static const QSet<Weekday> &workdays();
    static const QSet<Weekday> &everyDay();

    // The seven days starting with firstWeekday (1 = Sunday ... 7 = Saturday).
    static QList<Weekday> ordered(int firstWeekday);
    // The seven days in the order in which the locale's week begins.
    static QList<Weekday> ordered(const QLocale &calendar);

    constexpr bool operator==(const Weekday &) const = default;

private:
    Value m_value;
};

using WeekdaySet = QSet<Weekday>;

// Which opening of a daily window [start, end) a minute of the day belongs to. Equal ends
// keep the window open all day; an end before the start runs the window past midnight.
enum class DailyWindowOpening { none, sameDay, dayBefore };
DailyWindowOpening dailyWindowOpening(const TimeOfDay &start, const TimeOfDay &end,
                                      qint64 minuteOfDay);

inline size_t qHash(Weekday d, size_t seed = 0)
{
    return ::qHash(d.rawValue(), seed);
}

// A set of weekdays as a JSON array of their numbers, ascending so the text is stable.
QJsonArray weekdaysToJson(const WeekdaySet &days);
// Every element must be a weekday number; one bad element fails the whole array.
std::optional<WeekdaySet> weekdaysFromJson(const QJsonValue &value);

} // namespace morvane

Q_DECLARE_METATYPE(morvane::TimeOfDay)
