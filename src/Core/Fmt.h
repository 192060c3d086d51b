#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// Short texts for times and durations. Unit words, their order and separators come from
// ICU's locale data for the given locale (the current one unless a caller says otherwise).
namespace morvane::Fmt {

// "m:ss" below an hour, "h:mm:ss" from an hour; seconds round up, negatives read 0:00.
QString countdown(double seconds);

// Minutes and seconds, abbreviated, zero units left out.
QString seconds(qint64 seconds, const QLocale &locale = QLocale());
// Hours and minutes, abbreviated, zero units left out.
QString shortDuration(qint64 minutes, const QLocale &locale = QLocale());
// Hours and minutes, full unit names, zero units left out.
QString longDuration(qint64 minutes, const QLocale &locale = QLocale());
// A time of day read as a duration: Fmt::duration in Model/Schedule.h, beside its type.
// The whole minutes in the seconds as hours and minutes, both always shown; abbreviated.
QString awake(double seconds, const QLocale &locale = QLocale());
// As awake(), with the narrowest unit forms.
QString awakeShort(double seconds, const QLocale &locale = QLocale());

// A fraction as a percentage: 0.2 is twenty percent in the locale's notation.
QString percent(double fraction, const QLocale &locale = QLocale());

} // namespace morvane::Fmt
