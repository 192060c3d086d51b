#pragma once

#include <QString>

#include <optional>

namespace morvane {

// A whole decimal number with an optional leading sign and nothing around it; none when the
// text is anything else or the number does not fit.
std::optional<qint64> wholeNumber(const QString &text);

} // namespace morvane
