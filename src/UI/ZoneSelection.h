#pragma once

#include "Model/Zone.h"
#include "Platform/DisplayInfo.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace morvane {

// The arithmetic of the zone picker's overlays. Qt's global window coordinates and the display
// bounds share one space (top-left origin of the primary screen, y down), so a rectangle needs
// no flipping here; an overlay's view coordinates are that space moved by its screen's origin.
namespace ZoneSelection {

// The smallest selection the picker accepts, in points, on either side.
inline constexpr double minimumSide = 40;

// The rectangle spanned by two drag points.
QRectF rect(QPointF start, QPointF current);
bool isLargeEnough(const QRectF &selection);
// A drag point kept inside a view of this size.
QPointF clamped(QPointF point, QSizeF viewSize);

// The stored zone's rectangle in global coordinates, when its display is connected.
std::optional<QRectF> zoneRect(const std::optional<ZoneConfig> &zone, const DisplayList &displays);
// The part of a global zone rectangle an overlay shows, in its view coordinates; none when
// the zone does not touch that screen.
std::optional<QRectF> existing(const std::optional<QRectF> &zoneRect, const QRectF &screenGeometry);

// The display at this screen's place.
std::optional<DisplayInfo> displayOf(const QRectF &screenGeometry, const DisplayList &displays);
// The zone for a selection in an overlay's view coordinates, clipped to the display; none
// when the screen has no display with a UUID.
std::optional<ZoneConfig> result(const QRectF &selection, const QRectF &screenGeometry,
                                 const std::optional<DisplayInfo> &display);

// "W × H" of a selection, whole points.
QString sizeLabel(const QRectF &selection);

} // namespace ZoneSelection

// The flash of a stored zone: fade in, hold, fade out, all measured from its start.
namespace ZoneFlash {

inline constexpr int fadeInMs = 200;
inline constexpr int fadeOutAtMs = 1600;
inline constexpr int fadeOutMs = 400;
inline constexpr int totalMs = fadeOutAtMs + fadeOutMs;
// The frame drawn this far outside the zone, in points.
inline constexpr double margin = 4;

// The window's opacity this many milliseconds after the start.
double opacityAt(int elapsedMs);
// The flash window's frame in global coordinates: the zone grown by the margin.
QRectF frame(const QRectF &zoneRect);

} // namespace ZoneFlash

} // namespace morvane
