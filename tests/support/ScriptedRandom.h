#pragma once

#include "Core/RandomSource.h"

#include <deque>

namespace morvane::test {

// Hands out the numbers a test scripts, then the middle of each range.
class ScriptedRandom final : public RandomSource
{
public:
    double real(double low, double high) override
    {
        if (values.empty())
            return (low + high) / 2;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    int integer(int low, int high) override { return int(real(low, high)); }
    bool coin() override { return real(0, 1) < 0.5; }

    std::deque<double> values;
};

} // namespace morvane::test
