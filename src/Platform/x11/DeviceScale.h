#pragma once

#include <QPointF>
#include <QRect>

namespace morvane {

class XcbConnection;

// Between the X server's device pixels and Qt's device-independent desktop coordinates: a
// screen keeps its top-left corner and divides distances from it by its scale factor, as Qt
// does. Without a GUI application both are the same.
QPointF toLogical(QPointF device);
QPointF toDevice(QPointF logical);
QRectF toLogical(const QRect &device);

// The whole X screen of the connection's root window, in device pixels.
QRect rootGeometry(const XcbConnection &x);

} // namespace morvane
