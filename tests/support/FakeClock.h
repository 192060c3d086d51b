#pragma once

#include "Core/Clock.h"

namespace morvane::test {

// A clock that stands still until a test moves it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    QDateTime now() const override { return m_now; }
    std::chrono::milliseconds monotonic() const override { return m_monotonic; }

    // Time passing: both clocks move on.
    void advance(double seconds);
    // Time passing up to t; going back is a change of the wall clock only.
    void set(const QDateTime &t);
    // The user (or the network time service) setting the clock: spans go on undisturbed.
    void changeWallClock(const QDateTime &t) { m_now = t; }

private:
    QDateTime m_now;
    std::chrono::milliseconds m_monotonic{std::chrono::hours(1000)};
};

} // namespace morvane::test
