#include "Core/RandomSource.h"

#include <cmath>

namespace morvane {

MersenneRandom::MersenneRandom()
    : m_engine(std::random_device{}())
{
}

MersenneRandom::MersenneRandom(std::uint64_t seed)
    : m_engine(seed)
{
}

double MersenneRandom::real(double low, double high)
{
    if (!(high > low))
        return low;
    // Closed upper bound: nextafter makes `high` itself reachable.
    std::uniform_real_distribution<double> d(low, std::nextafter(high, INFINITY));
    return std::min(d(m_engine), high);
}

int MersenneRandom::integer(int low, int high)
{
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

bool MersenneRandom::coin()
{
    return std::uniform_int_distribution<int>(0, 1)(m_engine) == 1;
}

} // namespace morvane
