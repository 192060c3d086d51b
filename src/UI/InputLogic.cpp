/*
 * Supplies the arithmetic behind the input controls: stepping through ascending option lists,
 * wrapping dial segments and clock times held as minutes of the day, digit-by-digit entry, weekday
 * pills and the schedule's day bar. ComponentLogic passes all of it to QML as a singleton that QML
 * builds through create(), which keeps the engine so that timelineNow() reads that engine's clock.
 */
#include "UI/InputLogic.h"

#include "Core/Clock.h"
#include "Model/Schedule.h"
#include "UI/ViewEngine.h"

#include <QVariantMap>

namespace morvane {

int OptionStepper::position(int value, const QList<int> &options)
{
    // An exact match wins. Otherwise the value takes the place of the first option at least as
    // large, and a value above every option falls to 0. With {5, 10, 30}, 12 maps to 2 and 40 maps
    // to 0.
    const int exact = int(options.indexOf(value));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < options.size(); ++i) {
        if (options[i] >= value)
            return i;
    }
    return 0;
}

bool OptionStepper::canDecrement(int value, const QList<int> &options)
{
    // With {5, 10, 30} and value 12, the position is 2, so decremented() gives 10 and
    // canIncrement() is false.
    return position(value, options) > 0;
}

bool OptionStepper::canIncrement(int value, const QList<int> &options)
{
    // For an empty list the position is 0 and size()-1 is -1, so neither direction is possible.
    return position(value, options) < options.size() - 1;
}

int OptionStepper::decremented(int value, const QList<int> &options)
{
    return canDecrement(value, options) ? options[position(value, options) - 1] : value;
}

int OptionStepper::incremented(int value, const QList<int> &options)
{
    return canIncrement(value, options) ? options[position(value, options) + 1] : value;
}

int DialSegment::shifted(int value, int lower, int upper, int step, bool up)
{
    // A step below 1 is treated as 1.
    const int s = std::max(1, step);
    const int span = upper - lower + 1;
    if (span <= 0)
        return value;
    int target;
    // Going up moves to the next multiple of the step. Going down snaps an off-grid value to the
    // multiple below it, and an on-grid value to the previous multiple. For minutes 0–59 with step
    // 5: 57 up gives 60, which wraps to 0; 3 down gives 0; 0 down gives -5, which wraps to 55.
    if (up)
        target = s * (value / s + 1);
    else if (value % s != 0)
        target = s * (value / s);
    else
        target = value - s;
    // The double modulo keeps the result in [lower, upper] even for a negative target, since C++ %
    // keeps the dividend's sign.
    return lower + (((target - lower) % span) + span) % span;
}

namespace {

int wrappedTime(int total)
{
    // Wraps into one day of 1440 minutes, e.g. -30 becomes 1410 (23:30).
    return ((total % 1440) + 1440) % 1440;
}

} // namespace

int TimeDial::withHour(int minutesOfDay, int hour)
{
    // Keeps the minute and replaces the hour, e.g. 10:45 (645) with hour 24 gives 1485, which
    // wraps to 45 (00:45).
    return wrappedTime(hour * 60 + minutesOfDay % 60);
}

int TimeDial::withMinute(int minutesOfDay, int minute)
{
    return wrappedTime(minutesOfDay / 60 * 60 + minute);
}

int TimeDial::moved(int minutesOfDay, int delta)
{
    return wrappedTime(minutesOfDay + delta);
}

TypedSegment TypedSegment::typed(int entered, int digit, int upper)
{
    // The digit is appended while the result stays within upper, and the entry is then complete.
    // Otherwise the digit starts a new value, complete when no second digit could follow. With
    // upper 23: 2 then 3 gives 23, complete; a first 3 gives 3, complete since 30 > 23; 2 then 5
    // restarts at 5, complete; a first 1 stays open.
    if (entered >= 0 && entered * 10 + digit <= upper)
        return {entered * 10 + digit, true};
    return {digit, digit * 10 > upper};
}

QList<int> DayPills::ordered(const QLocale &locale)
{
    QList<int> days;
    for (const Weekday day : Weekday::ordered(locale))
        days.append(day.rawValue());
    return days;
}

QString DayPills::symbol(const QLocale &locale, int weekday)
{
    const auto day = Weekday::fromRawValue(weekday);
    if (!day)
        return {};
    QString name = locale.standaloneDayName(day->qtDay(), QLocale::ShortFormat);
    // Drops a trailing period that some locales put on abbreviated names.
    if (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

QList<DayTimeline::Segment> DayTimeline::segments(int startMinutes, int endMinutes)
{
    const double s = startMinutes / 1440.0, e = endMinutes / 1440.0;
    // Equal start and end make the window cover the whole day.
    if (startMinutes == endMinutes)
        return {{0.0, 1.0}};
    if (startMinutes < endMinutes)
        return {{s, e}};
    // Also when it ends at midnight: its empty second segment still shows at the bar's start.
    return {{s, 1.0}, {0.0, e}};
}

double DayTimeline::nowFraction(const QDateTime &date)
{
    const QTime t = date.toLocalTime().time();
    // Ignores seconds, so the marker moves once a minute.
    return (t.hour() * 60 + t.minute()) / 1440.0;
}

ComponentLogic::ComponentLogic(QQmlEngine *engine)
    : m_engine(engine)
{
}

QVariantMap ComponentLogic::segmentTyped(int entered, int digit, int upper)
{
    const TypedSegment typed = TypedSegment::typed(entered, digit, upper);
    return {{QStringLiteral("value"), typed.value}, {QStringLiteral("complete"), typed.complete}};
}

QString ComponentLogic::twoDigits(int value)
{
    // Zero-pads to two digits, e.g. 7 gives "07"; longer numbers are kept whole.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QVariantList ComponentLogic::weekdayPills()
{
    const QLocale locale;
    QVariantList out;
    for (int day : DayPills::ordered(locale))
        out.append(QVariantMap{{QStringLiteral("weekday"), day},
                               {QStringLiteral("symbol"), DayPills::symbol(locale, day)},
                               {QStringLiteral("name"), locale.standaloneDayName(Weekday(Weekday::Value(day)).qtDay())}});
    return out;
}

QVariantList ComponentLogic::timelineSegments(int startMinutes, int endMinutes)
{
    QVariantList out;
    for (const auto &segment : DayTimeline::segments(startMinutes, endMinutes))
        out.append(QVariantMap{{QStringLiteral("start"), segment.start},
                               {QStringLiteral("end"), segment.end}});
    return out;
}

ComponentLogic *ComponentLogic::create(QQmlEngine *engine, QJSEngine *)
{
    return new ComponentLogic(engine);
}

double ComponentLogic::timelineNow() const
{
    // Takes "now" from the view clock of the engine that created the singleton, not directly from
    // the system time.
    return DayTimeline::nowFraction(viewClock(m_engine.data()).now());
}

} // namespace morvane
