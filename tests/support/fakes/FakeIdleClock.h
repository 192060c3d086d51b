/*
 * Reports whatever idle time the test sets, starting at zero seconds; nullopt is allowed.
 */
#pragma once

#include "Platform/IdleClock.h"

namespace morvane::test {

class FakeIdleClock final : public IdleClock
{
public:
    std::optional<double> secondsSinceLastInput() const override { return seconds; }

    std::optional<double> seconds = 0.0;
};

} // namespace morvane::test
