/*
 * Turns the statistics store, reached through the view context, into the values the statistics tab
 * shows. week() fetches the last seven days against the view clock and the store's time zone, and
 * bars(), marks(), domainTop() and isEmpty() each fetch it anew, so one change of the store shows
 * in all of them. WeekChartLayout turns those days into bars scaled to domainTop() and into hour
 * marks. Without a store every value falls back to zero or an empty list.
 */
#include "UI/StatsTabModel.h"

#include "Core/Clock.h"
#include "Core/Fmt.h"
#include "UI/ViewEngine.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

// Seconds: isEmpty() counts a day as shown only from one awake minute on.
constexpr double minimumAwake = 60.0;

// Whole hours with the narrow unit of the locale ("3 Std.", "3h").
QString narrowHours(qint64 hours, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale =
        icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    // Reset so that a failure in reading the language tag alone does not send the result to the
    // plain-number fallback below.
    status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::forSkeleton(
                               u"measure-unit/duration-hour unit-width-narrow", status)
                               .locale(icuLocale);
    const icu::UnicodeString text = formatter.formatInt(hours, status).toString(status);
    // Any failure while building or formatting gives bare digits without a unit.
    if (U_FAILURE(status))
        return QString::number(hours);
    // ICU's UnicodeString holds UTF-16 like QChar, so its buffer is copied by its length, with no
    // terminator to rely on.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QList<WeekChartLayout::Bar> WeekChartLayout::bars(const QList<StatsStore::DatedStats> &days,
                                                  const QLocale &locale)
{
    QList<Bar> out;
    for (const auto &[date, stats] : days) {
        // Qt numbers weekdays 1 (Monday) to 7 (Sunday), the form QLocale::dayName expects.
        const int weekday = date.date().dayOfWeek();
        out.append({date.date().toString(Qt::ISODate),
                    locale.dayName(weekday, QLocale::ShortFormat),
                    locale.dayName(weekday, QLocale::LongFormat),
                    Fmt::awake(stats.awakeSeconds, locale),
                    std::max(0.0, stats.awakeSeconds / 3600.0)});
    }
    return out;
}

bool WeekChartLayout::isEmpty(const QList<StatsStore::DatedStats> &days)
{
    return std::none_of(days.begin(), days.end(), [](const StatsStore::DatedStats &day) {
        return day.second.awakeSeconds >= minimumAwake;
    });
}

double WeekChartLayout::domainTop(const QList<StatsStore::DatedStats> &days)
{
    double largest = 0;
    for (const auto &day : days)
        largest = std::max(largest, day.second.awakeSeconds / 3600.0);
    return std::max(1.0, 1.25 * largest);
}

QList<double> WeekChartLayout::marks(double top)
{
    // Zero, negative, NaN and infinite tops get a single mark at 0.
    if (!(top > 0) || !std::isfinite(top))
        return {0.0};
    // Whole hours only, so no two marks read alike.
    double step = 1;
    // Steps are tried as 1, 2, 5, 10, 20, 50 and so on; the first whose three steps reach the top
    // wins. Top 5: 1 is too small, 2 fits, marks 0, 2, 4. Top 1.25: the loop never runs, step 1,
    // marks 0, 1. Top 40: step 20, marks 0, 20, 40.
    for (double scale = 1; step * 3 < top; scale *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
            step = factor * scale;
            if (step * 3 >= top)
                break;
        }
    }
    QList<double> out;
    // The small tolerance keeps a top that is an exact multiple of the step from losing its last
    // mark to rounding.
    for (double value = 0; value <= top + 1e-9; value += step)
        out.append(value);
    return out;
}

QString WeekChartLayout::markLabel(double hours, const QLocale &locale)
{
    if (std::isnan(hours))
        return {};
    // Truncated to whole seconds, then to whole hours: 1.9 reads as one hour.
    const qint64 seconds = qint64(hours * 3600.0);
    return narrowHours(seconds / 3600, locale);
}

StatsTabModel::StatsTabModel(QObject *parent)
    : ViewModel(parent)
{
}

QString StatsTabModel::streakText(int days)
{
    return QCoreApplication::translate("StatsTab", "%n Tage", "Anzahl aufeinanderfolgender Tage",
                                       days);
}

QList<StatsStore::DatedStats> StatsTabModel::week() const
{
    if (!stats())
        return {};
    // The seven days end at the view clock's now, counted in the store's time zone.
    return stats()->lastDays(7, viewClock(this).now(), stats()->timeZone());
}

QString StatsTabModel::todayText() const
{
    return Fmt::awakeShort(stats() ? stats()->today().awakeSeconds : 0.0);
}

QString StatsTabModel::weekText() const
{
    return Fmt::awakeShort(stats() ? stats()->weekAwake() : 0.0);
}

int StatsTabModel::streak() const
{
    if (!stats())
        return 0;
    return StatsStore::streak(stats()->days(), viewClock(this).now(), stats()->timeZone());
}

qint64 StatsTabModel::movesToday() const
{
    return stats() ? stats()->today().moves : 0;
}

qint64 StatsTabModel::sessionsToday() const
{
    return stats() ? stats()->today().sessions : 0;
}

QVariantList StatsTabModel::bars() const
{
    const auto days = week();
    const double top = WeekChartLayout::domainTop(days);
    QVariantList out;
    // Bars use the default locale for names and texts.
    for (const auto &bar : WeekChartLayout::bars(days))
        out.append(QVariantMap{{QStringLiteral("key"), bar.key},
                               {QStringLiteral("weekday"), bar.weekday},
                               {QStringLiteral("wideName"), bar.wideName},
                               {QStringLiteral("awakeText"), bar.awakeText},
                               {QStringLiteral("fraction"), std::min(1.0, bar.hours / top)}});
    return out;
}

QVariantList StatsTabModel::marks() const
{
    // domainTop() fetches the week again; the top sets each mark's fraction.
    const double top = domainTop();
    QVariantList out;
    for (double mark : WeekChartLayout::marks(top))
        out.append(QVariantMap{{QStringLiteral("fraction"), mark / top},
                               {QStringLiteral("label"), WeekChartLayout::markLabel(mark)}});
    return out;
}

double StatsTabModel::domainTop() const
{
    return WeekChartLayout::domainTop(week());
}

bool StatsTabModel::isEmpty() const
{
    return WeekChartLayout::isEmpty(week());
}

void StatsTabModel::resetHistory()
{
    if (stats())
        stats()->resetHistory();
}

} // namespace morvane
