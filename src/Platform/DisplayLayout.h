#pragma once

#include "Platform/DisplayInfo.h"

#include <QPointF>

#include <optional>

namespace morvane {

// The pointer and the displays of the global desktop, in device-independent pixels
// (top-left origin, y down, as Qt's virtual desktop).
class DisplayLayout
{
public:
    virtual ~DisplayLayout() = default;
    // The current pointer position; (0, 0) when it cannot be read.
    virtual QPointF pointerPosition() const = 0;
    virtual DisplayList displays() const = 0;
    // The display whose bounds contain the point, if any.
    virtual std::optional<DisplayInfo> displayContaining(QPointF point) const = 0;
    // The primary display; a display with empty bounds when none is connected.
    virtual DisplayInfo mainDisplay() const = 0;
};

} // namespace morvane
