#include "Platform/x11/DeviceScale.h"

#include "Platform/x11/XcbConnection.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

namespace morvane {

namespace {

struct ScreenScale
{
    QRect device;
    double factor = 1.0;
};

QList<ScreenScale> screenScales()
{
    QList<ScreenScale> out;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return out;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const double f = screen->devicePixelRatio();
        out.append({QRect(g.topLeft(), (QSizeF(g.size()) * f).toSize()), f});
    }
    return out;
}

} // namespace

QPointF toLogical(QPointF device)
{
    for (const auto &s : screenScales()) {
        if (QRectF(s.device).contains(device)) {
            const QPointF origin = s.device.topLeft();
            return origin + (device - origin) / s.factor;
        }
    }
    return device;
}

QPointF toDevice(QPointF logical)
{
    for (const auto &s : screenScales()) {
        const QPointF origin = s.device.topLeft();
        if (QRectF(origin, QSizeF(s.device.size()) / s.factor).contains(logical))
            return origin + (logical - origin) * s.factor;
    }
    return logical;
}

QRectF toLogical(const QRect &device)
{
    for (const auto &s : screenScales()) {
        if (s.device.contains(device.center()))
            return QRectF(device.topLeft(), QSizeF(device.size()) / s.factor);
    }
    return QRectF(device);
}

QRect rootGeometry(const XcbConnection &x)
{
    if (!x.isValid())
        return {};
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(x.get())); it.rem; xcb_screen_next(&it)) {
        if (it.data->root == x.root())
            return QRect(0, 0, it.data->width_in_pixels, it.data->height_in_pixels);
    }
    return {};
}

} // namespace morvane
