#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace morvane {

// Integer within a range, stepped by one. A value outside the range may only move toward it.
struct CountStepper
{
    static bool canDecrement(int value, int lower, int upper) { return lower < value && upper >= lower; }
    static bool canIncrement(int value, int lower, int upper) { return value < upper && upper >= lower; }
};

// A value from an ascending list of options; a value that is not an option keeps its place
// between its neighbours.
struct OptionStepper
{
    static int position(int value, const QList<int> &options);
    static bool canDecrement(int value, const QList<int> &options);
    static bool canIncrement(int value, const QList<int> &options);
    static int decremented(int value, const QList<int> &options);
    static int incremented(int value, const QList<int> &options);
};

// One wrapping segment of the clock dial (hours or minutes); values snap to multiples of step.
struct DialSegment
{
    static int shifted(int value, int lower, int upper, int step, bool up);
};

// A clock time as minutes of the day; each segment wraps on its own, without carrying.
struct TimeDial
{
    static int withHour(int minutesOfDay, int hour);
    static int withMinute(int minutesOfDay, int minute);
    // The whole time moved by a number of minutes, carrying into the hour, wrapping at midnight.
    static int moved(int minutesOfDay, int delta);
};

// Digits typed into a dial segment. A digit that cannot begin a larger value, or that would
// go past the segment's upper bound, completes the entry or starts a new one.
struct TypedSegment
{
    int value;
    bool complete;
    // `entered`: the value typed so far into the segment, or -1 before the first digit.
    static TypedSegment typed(int entered, int digit, int upper);
};

// Weekdays numbered as the calendar does: Sunday 1 … Saturday 7.
struct DayPills
{
    static QList<int> ordered(const QLocale &locale);
    static QString symbol(const QLocale &locale, int weekday);
};

// The schedule's window on a 24-hour bar, as fractions of the day.
struct DayTimeline
{
    struct Segment
    {
        double start;
        double end;
        bool operator==(const Segment &) const = default;
    };
    static QList<Segment> segments(int startMinutes, int endMinutes);
    static double nowFraction(const QDateTime &date);
};

// The same arithmetic for the QML components.
class ComponentLogic : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Components)
    QML_SINGLETON

public:
    // Not default-constructible: QML must make it through create(), which knows the engine.
    explicit ComponentLogic(QQmlEngine *engine);

    Q_INVOKABLE static bool countCanDecrement(int value, int lower, int upper)
    {
        return CountStepper::canDecrement(value, lower, upper);
    }
    Q_INVOKABLE static bool countCanIncrement(int value, int lower, int upper)
    {
        return CountStepper::canIncrement(value, lower, upper);
    }
    Q_INVOKABLE static bool optionCanDecrement(int value, const QList<int> &options)
    {
        return OptionStepper::canDecrement(value, options);
    }
    Q_INVOKABLE static bool optionCanIncrement(int value, const QList<int> &options)
    {
        return OptionStepper::canIncrement(value, options);
    }
    Q_INVOKABLE static int optionDecremented(int value, const QList<int> &options)
    {
        return OptionStepper::decremented(value, options);
    }
    Q_INVOKABLE static int optionIncremented(int value, const QList<int> &options)
    {
        return OptionStepper::incremented(value, options);
    }
    Q_INVOKABLE static int dialShifted(int value, int lower, int upper, int step, bool up)
    {
        return DialSegment::shifted(value, lower, upper, step, up);
    }
    Q_INVOKABLE static int timeWithHour(int minutesOfDay, int hour)
    {
        return TimeDial::withHour(minutesOfDay, hour);
    }
    Q_INVOKABLE static int timeWithMinute(int minutesOfDay, int minute)
    {
        return TimeDial::withMinute(minutesOfDay, minute);
    }
    Q_INVOKABLE static int timeMoved(int minutesOfDay, int delta)
    {
        return TimeDial::moved(minutesOfDay, delta);
    }
    // {value, complete} after a typed digit.
    Q_INVOKABLE static QVariantMap segmentTyped(int entered, int digit, int upper);
    Q_INVOKABLE static QString twoDigits(int value);

    // [{weekday, symbol, name}] in the order of the current locale's week; the name is spoken.
    Q_INVOKABLE static QVariantList weekdayPills();
    // [{start, end}] fractions of the day.
    Q_INVOKABLE static QVariantList timelineSegments(int startMinutes, int endMinutes);
    // Where now lies on the day's bar, by the clock of the engine that made this singleton.
    Q_INVOKABLE double timelineNow() const;

    static ComponentLogic *create(QQmlEngine *engine, QJSEngine *);

private:
    QPointer<QQmlEngine> m_engine;
};

} // namespace morvane
