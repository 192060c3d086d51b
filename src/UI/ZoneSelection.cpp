/*
 * Pure helpers for the overlays. zoneRect finds a stored zone's global rectangle, existing moves
 * it into one overlay's view, and displayOf matches a screen to a display. result translates a
 * finished drag back to global coordinates and builds the ZoneConfig, and opacityAt gives the
 * flash's fade curve.
 */
#include "UI/ZoneSelection.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace ZoneSelection {

QRectF rect(QPointF start, QPointF current)
{
    // Example: start (300, 200) and current (100, 250) give the rectangle at (100, 200) sized 200
    // × 50, whatever the drag direction.
    return QRectF(std::min(start.x(), current.x()), std::min(start.y(), current.y()),
                  std::abs(current.x() - start.x()), std::abs(current.y() - start.y()));
}

bool isLargeEnough(const QRectF &selection)
{
    // Both sides must reach the minimum; a 40 × 39 selection is rejected.
    return selection.width() >= minimumSide && selection.height() >= minimumSide;
}

QPointF clamped(QPointF point, QSizeF viewSize)
{
    // The max with 0 keeps the upper bound from falling below the lower one for a negative size,
    // which std::clamp does not allow.
    return QPointF(std::clamp(point.x(), 0.0, std::max(0.0, viewSize.width())),
                   std::clamp(point.y(), 0.0, std::max(0.0, viewSize.height())));
}

std::optional<QRectF> zoneRect(const std::optional<ZoneConfig> &zone, const DisplayList &displays)
{
    if (!zone)
        return std::nullopt;
    const auto display = ZoneGeometry::screen(displays, zone->displayID);
    if (!display)
        return std::nullopt;
    return zone->rect(display->bounds);
}

std::optional<QRectF> existing(const std::optional<QRectF> &zoneRect, const QRectF &screenGeometry)
{
    // A zone that only touches the screen's edge does not intersect it; the rectangle is returned
    // whole, not clipped to the screen.
    if (!zoneRect || !zoneRect->intersects(screenGeometry))
        return std::nullopt;
    return zoneRect->translated(-screenGeometry.topLeft());
}

std::optional<DisplayInfo> displayOf(const QRectF &screenGeometry, const DisplayList &displays)
{
    // The display that covers most of the screen: the two sides may round a scaled
    // monitor's edges differently.
    std::optional<DisplayInfo> best;
    // A neighbour that only touches the screen is not its display.
    double bestArea = screenGeometry.width() * screenGeometry.height() / 2;
    for (const DisplayInfo &d : displays) {
        const QRectF common = d.bounds.intersected(screenGeometry);
        const double area = common.width() * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = d;
        }
    }
    return best;
}

std::optional<ZoneConfig> result(const QRectF &selection, const QRectF &screenGeometry,
                                 const std::optional<DisplayInfo> &display)
{
    if (!display || display->uuid.isEmpty() || display->bounds.isEmpty())
        return std::nullopt;
    // Example: on a screen at (1920, 0), a selection at (10, 20) becomes (1930, 20) globally.
    const QRectF global = selection.translated(screenGeometry.topLeft());
    if (!global.intersects(display->bounds))
        return std::nullopt;
    return ZoneConfig::fromSelection(display->uuid, global, display->bounds);
}

QString sizeLabel(const QRectF &selection)
{
    // The sides are truncated, not rounded: 120.7 × 80.2 shows as "120 × 80".
    return QStringLiteral("%1 × %2")
        .arg(qint64(selection.width()))
        .arg(qint64(selection.height()));
}

} // namespace ZoneSelection

namespace ZoneFlash {

double opacityAt(int elapsedMs)
{
    // Before the start and from totalMs on, the flash is invisible.
    if (elapsedMs <= 0 || elapsedMs >= totalMs)
        return 0.0;
    if (elapsedMs < fadeInMs)
        return double(elapsedMs) / fadeInMs;
    if (elapsedMs < fadeOutAtMs)
        return 1.0;
    // Example: at 1800 ms the opacity is 1 − 200/400 = 0.5, and at 100 ms the fade-in above also
    // gives 0.5.
    return 1.0 - double(elapsedMs - fadeOutAtMs) / fadeOutMs;
}

QRectF frame(const QRectF &zoneRect)
{
    return zoneRect.adjusted(-margin, -margin, margin, margin);
}

} // namespace ZoneFlash

} // namespace morvane
