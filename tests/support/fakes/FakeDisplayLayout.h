#pragma once

#include "Platform/DisplayLayout.h"

namespace morvane::test {

// A desktop described by the test: one 1440x900 display unless the test sets others.
class FakeDisplayLayout final : public DisplayLayout
{
public:
    FakeDisplayLayout();

    QPointF pointerPosition() const override { return pointer; }
    DisplayList displays() const override { return list; }
    std::optional<DisplayInfo> displayContaining(QPointF point) const override;
    // The first display of the list.
    DisplayInfo mainDisplay() const override;

    QPointF pointer;
    DisplayList list;
};

} // namespace morvane::test
