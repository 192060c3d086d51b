#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace morvane {

// Where the popover goes: beside the tray icon, on the side facing the free part of the
// screen (below a top panel, above a bottom one, beside a side panel), or under the pointer
// when the tray does not say where its icon is; always inside the available area.
QRect popoverGeometry(QSize size, std::optional<QRect> trayIcon, QPoint pointer, QRect available);

// The point a click on the icon hangs the popover from: the one the panel reports where it lies
// near the pointer, which is over the icon when it is clicked; otherwise the pointer. Some panels
// report points of their own (mate-panel: the icon's place inside the panel), a null one none.
QPoint clickPoint(QPoint reported, QPoint pointer);

// Where a panel's icons sit when nothing says more: the end of the panel that `available`
// (the work area) leaves out of `screen`, or the top right corner.
QRect panelCorner(QRect screen, QRect available);

} // namespace morvane
