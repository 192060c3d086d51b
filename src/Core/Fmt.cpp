#include "Core/Fmt.h"

#include <unicode/locid.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace morvane::Fmt {

namespace {

enum class Units { hoursMinutes, minutesSeconds };
enum class Zeros { hide, show };

icu::Locale icuLocale(const QLocale &locale)
{
    // The BCP 47 tag keeps the script where it matters (sr-Latn); the C locale reads as "en".
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale result = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    return U_SUCCESS(status) ? result : icu::Locale::getRoot();
}

QString toQString(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Whole minutes in a number of seconds, truncated toward zero; out-of-range inputs saturate.
qint64 wholeMinutes(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    const double minutes = std::trunc(seconds / 60.0);
    constexpr double limit = double(std::numeric_limits<qint64>::max() / 2);
    return qint64(std::clamp(minutes, -limit, limit));
}

// `value` is a count of the smaller of the two units, 60 of which make one of the larger.
QString format(qint64 value, Units units, UMeasureFormatWidth width, Zeros zeros, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const bool hours = units == Units::hoursMinutes;
    const icu::MeasureUnit large = hours ? icu::MeasureUnit::getHour() : icu::MeasureUnit::getMinute();
    const icu::MeasureUnit small = hours ? icu::MeasureUnit::getMinute() : icu::MeasureUnit::getSecond();
    const qint64 largeCount = value / 60;
    const qint64 smallCount = value % 60;

    std::vector<icu::Measure> measures;
    measures.reserve(2);
    const auto add = [&](qint64 count, const icu::MeasureUnit &unit) {
        measures.emplace_back(icu::Formattable(int64_t(count)), unit.clone(), status);
    };
    if (zeros == Zeros::show || largeCount != 0)
        add(largeCount, large);
    // Nothing else left to show: a zero duration still reads as 0 of the smaller unit.
    if (zeros == Zeros::show || smallCount != 0 || measures.empty())
        add(smallCount, small);

    icu::MeasureFormat formatter(icuLocale(locale), width, status);
    icu::UnicodeString text;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    formatter.formatMeasures(measures.data(), int32_t(measures.size()), text, position, status);
    return U_SUCCESS(status) ? toQString(text) : QString();
}

} // namespace

QString countdown(double seconds)
{
    double rounded = std::ceil(seconds);
    if (!(rounded > 0)) // negatives and NaN
        rounded = 0;
    const qint64 s = qint64(std::min(rounded, double(std::numeric_limits<qint64>::max() / 2)));
    if (s < 3600)
        return QString::asprintf("%lld:%02lld", s / 60, s % 60);
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
}

QString seconds(qint64 seconds, const QLocale &locale)
{
    return format(seconds, Units::minutesSeconds, UMEASFMT_WIDTH_SHORT, Zeros::hide, locale);
}

QString shortDuration(qint64 minutes, const QLocale &locale)
{
    return format(minutes, Units::hoursMinutes, UMEASFMT_WIDTH_SHORT, Zeros::hide, locale);
}

QString longDuration(qint64 minutes, const QLocale &locale)
{
    return format(minutes, Units::hoursMinutes, UMEASFMT_WIDTH_WIDE, Zeros::hide, locale);
}

QString awake(double seconds, const QLocale &locale)
{
    return format(wholeMinutes(seconds), Units::hoursMinutes, UMEASFMT_WIDTH_SHORT, Zeros::show, locale);
}

QString awakeShort(double seconds, const QLocale &locale)
{
    return format(wholeMinutes(seconds), Units::hoursMinutes, UMEASFMT_WIDTH_NARROW, Zeros::show, locale);
}

QString percent(double fraction, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::forSkeleton(u"percent scale/100", status)
                               .locale(icuLocale(locale));
    const icu::UnicodeString text = formatter.formatDouble(fraction, status).toString(status);
    return U_SUCCESS(status) ? toQString(text) : QString();
}

} // namespace morvane::Fmt
