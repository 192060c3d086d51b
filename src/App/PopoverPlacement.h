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

} // namespace morvane
