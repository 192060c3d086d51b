#pragma once

#include <QColor>
#include <QRect>

#include <optional>

namespace morvane::x11 {

// The colour the panel is really drawn in, read off the screen: around the icon when its place
// is known, else from the strip the panels keep out of the work area. None without a panel.
std::optional<QColor> panelColor(std::optional<QRect> icon);

// The strip of `screen` that a panel keeps out of `available`: the widest of the four edges.
std::optional<QRect> panelStrip(QRect screen, QRect available);

} // namespace morvane::x11
