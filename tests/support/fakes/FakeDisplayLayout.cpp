#include "support/fakes/FakeDisplayLayout.h"

namespace morvane::test {

FakeDisplayLayout::FakeDisplayLayout()
    : pointer(720, 450)
    , list{DisplayInfo{1, QStringLiteral("0A1B2C3D-0000-4000-8000-000000000001"), QRectF(0, 0, 1440, 900)}}
{
}

std::optional<DisplayInfo> FakeDisplayLayout::displayContaining(QPointF point) const
{
    for (const auto &d : list) {
        const QRectF &b = d.bounds;
        // Half-open like the window system's own test: the right and bottom edges belong to the neighbour.
        if (point.x() >= b.left() && point.x() < b.right() && point.y() >= b.top() && point.y() < b.bottom())
            return d;
    }
    return std::nullopt;
}

DisplayInfo FakeDisplayLayout::mainDisplay() const
{
    return list.isEmpty() ? DisplayInfo{} : list.first();
}

} // namespace morvane::test
