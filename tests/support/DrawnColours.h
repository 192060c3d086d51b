#pragma once

#include <QColor>
#include <QImage>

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

// The colour of the most opaque pixel of a drawing, its symbol's; invalid where none is
// nearly opaque.
inline QColor symbolColour(const QImage &image)
{
    QRgb strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(strongest))
                strongest = image.pixel(x, y);
    return qAlpha(strongest) > 200 ? QColor(strongest) : QColor();
}

} // namespace morvane::test
