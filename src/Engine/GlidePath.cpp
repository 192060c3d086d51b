#include "Engine/GlidePath.h"

#include "Core/RandomSource.h"

#include <QLineF>

#include <algorithm>

namespace morvane {

GlidePath::GlidePath(QPointF from, QPointF to, double bend, RandomSource &random)
{
    const QPointF d = to - from;
    const double length = std::max(QLineF(from, to).length(), 1.0);
    const QPointF n(-d.y() / length, d.x() / length);
    // The upper bound never falls to the lower one, so a bend of 0 still draws from a tiny range.
    const double high = std::max(bend, 0.0001);
    const double r1 = random.real(-bend, high);
    const double r2 = random.real(-bend, high);
    p0 = from;
    c1 = from + 0.3 * d + r1 * length * n;
    c2 = from + 0.7 * d + r2 * length * n;
    p3 = to;
    normal = n;
}

QPointF GlidePath::point(double t) const
{
    const double u = 1.0 - t;
    return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

} // namespace morvane
