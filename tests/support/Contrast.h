#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace morvane::test {

// Contrast of two colours as WCAG measures it: 1 (none) to 21; 0 when either is missing.
inline double contrast(const QColor &a, const QColor &b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace morvane::test
