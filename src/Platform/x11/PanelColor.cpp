#include "Platform/x11/PanelColor.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace morvane::x11 {

namespace {

// The colour most of the sampled pixels share; icons and labels on the panel are small.
std::optional<QColor> dominantColor(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            const int n = ++counts[pixel];
            if (n > bestCount) {
                bestCount = n;
                best = pixel;
            }
        }
    }
    return bestCount ? std::optional(QColor(best)) : std::nullopt;
}

} // namespace

std::optional<QRect> panelStrip(QRect screen, QRect available)
{
    const QRect strips[] = {
        QRect(screen.left(), screen.top(), screen.width(), available.top() - screen.top()),
        QRect(screen.left(), available.bottom() + 1, screen.width(), screen.bottom() - available.bottom()),
        QRect(screen.left(), screen.top(), available.left() - screen.left(), screen.height()),
        QRect(available.right() + 1, screen.top(), screen.right() - available.right(), screen.height()),
    };
    std::optional<QRect> widest;
    for (const QRect &strip : strips) {
        if (strip.width() > 0 && strip.height() > 0
            && (!widest || strip.width() * strip.height() > widest->width() * widest->height()))
            widest = strip;
    }
    return widest;
}

std::optional<QColor> panelColor(std::optional<QRect> icon)
{
    QScreen *screen = icon ? QGuiApplication::screenAt(icon->center()) : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    QRect area;
    if (icon) {
        // The icon's own frame: its corners are transparent, so the panel shows through.
        area = icon->adjusted(-2, -2, 2, 2);
    } else if (const auto strip = panelStrip(screen->geometry(), screen->availableGeometry())) {
        area = *strip;
    } else {
        return std::nullopt;
    }
    const QRect local = area.translated(-screen->geometry().topLeft());
    QImage image = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height()).toImage();
    if (icon && !image.isNull()) {
        // Only the frame around the icon, not the symbol inside it.
        QImage frame(image.width() * 2 + image.height() * 2, 1, QImage::Format_RGB32);
        int i = 0;
        for (int x = 0; x < image.width(); ++x) {
            frame.setPixel(i++, 0, image.pixel(x, 0));
            frame.setPixel(i++, 0, image.pixel(x, image.height() - 1));
        }
        for (int y = 0; y < image.height(); ++y) {
            frame.setPixel(i++, 0, image.pixel(0, y));
            frame.setPixel(i++, 0, image.pixel(image.width() - 1, y));
        }
        image = frame;
    }
    return dominantColor(image);
}

} // namespace morvane::x11
