#pragma once

#include <QPointF>

namespace morvane {

class RandomSource;

// One cubic Bézier curve of a pointer glide.
struct GlidePath
{
    QPointF p0;
    QPointF c1;
    QPointF c2;
    QPointF p3;
    QPointF normal;     // unit normal of the chord from p0 to p3

    GlidePath() = default;
    // A curve from `from` to `to` whose control points stray sideways by up to `bend` times
    // the chord's length.
    GlidePath(QPointF from, QPointF to, double bend, RandomSource &random);

    QPointF point(double t) const;

    // Slow in, slow out: t² (3 − 2t) for t in 0…1.
    static double eased(double t) { return t * t * (3 - 2 * t); }
};

} // namespace morvane
