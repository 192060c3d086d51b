#include "support/FakeClock.h"

namespace morvane::test {

FakeClock::FakeClock(QDateTime start)
    : m_now(std::move(start))
{
}

} // namespace morvane::test
