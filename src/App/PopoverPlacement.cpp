#include "App/PopoverPlacement.h"

#include <algorithm>
#include <cstdlib>

namespace morvane {

namespace {

constexpr int kGap = 4;
// How far a reported click may lie from the pointer: a large icon in a thick panel, whose
// reported point may be its corner or the panel's edge.
constexpr int kClickReach = 96;

int clampInto(int value, int low, int high)
{
    return high < low ? low : std::clamp(value, low, high);
}

} // namespace

QRect popoverGeometry(QSize size, std::optional<QRect> trayIcon, QPoint pointer, QRect available)
{
    const QRect anchor = trayIcon && trayIcon->isValid() ? *trayIcon : QRect(pointer, QSize(1, 1));
    const QPoint centre(anchor.left() + anchor.width() / 2, anchor.top() + anchor.height() / 2);
    QPoint origin(centre.x() - size.width() / 2, centre.y() - size.height() / 2);

    if (anchor.right() < available.left()) {
        origin.setX(anchor.right() + 1 + kGap);        // panel on the left
    } else if (anchor.left() > available.right()) {
        origin.setX(anchor.left() - kGap - size.width()); // panel on the right
    } else if (anchor.top() > available.bottom()
               || (anchor.bottom() >= available.top()
                   && anchor.bottom() + kGap + size.height() > available.bottom() + 1
                   && anchor.top() - available.top() > available.bottom() - anchor.bottom())) {
        origin.setY(anchor.top() - kGap - size.height()); // panel at the bottom, or no room below
    } else {
        origin.setY(anchor.bottom() + 1 + kGap);
    }

    // A popover taller or wider than the area keeps its top-left corner on screen.
    origin.setX(clampInto(origin.x(), available.left(), available.right() + 1 - size.width()));
    origin.setY(clampInto(origin.y(), available.top(), available.bottom() + 1 - size.height()));
    return QRect(origin, size);
}

QPoint clickPoint(QPoint reported, QPoint pointer)
{
    if (reported.isNull())
        return pointer;
    const QPoint off = reported - pointer;
    const bool near = std::abs(off.x()) <= kClickReach && std::abs(off.y()) <= kClickReach;
    return near ? reported : pointer;
}

QRect panelCorner(QRect screen, QRect available)
{
    const QSize dot(1, 1);
    if (available.bottom() < screen.bottom() && available.top() == screen.top())
        return QRect(QPoint(available.right(), screen.bottom()), dot);
    if (available.left() > screen.left() && available.top() == screen.top()
        && available.bottom() == screen.bottom())
        return QRect(QPoint(screen.left(), available.top()), dot);
    if (available.right() < screen.right() && available.top() == screen.top()
        && available.bottom() == screen.bottom())
        return QRect(QPoint(screen.right(), available.top()), dot);
    // A top panel, or none that the work area shows.
    return QRect(QPoint(available.right(), screen.top()), dot);
}

} // namespace morvane
