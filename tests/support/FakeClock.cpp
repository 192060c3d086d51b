/*
 * Holds a fake wall-clock time and a monotonic counter; moving the wall clock forward moves the
 * counter too, but going back never does.
 */
#include "support/FakeClock.h"

namespace morvane::test {

FakeClock::FakeClock(QDateTime start)
    : m_now(std::move(start))
{
}

void FakeClock::advance(double seconds)
{
    // Truncates to whole milliseconds: 0.0019 seconds becomes 1 ms.
    const auto step = std::chrono::milliseconds(qint64(seconds * 1000.0));
    m_now = m_now.addMSecs(step.count());
    if (step.count() > 0)
        m_monotonic += step;
}

void FakeClock::set(const QDateTime &t)
{
    const qint64 passed = m_now.msecsTo(t);
    if (passed > 0)
        m_monotonic += std::chrono::milliseconds(passed);
    m_now = t;
}

} // namespace morvane::test
