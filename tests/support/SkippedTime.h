#pragma once

#include "Core/Clock.h"
#include "Platform/IdleClock.h"

#include <memory>

namespace morvane::test {

// Real time that a test or benchmark can move forward at once, as if the user had left the
// machine alone for a while: the clock and the window system's idle time jump together, so
// everything the engine compares stays consistent.
class SkippedTime
{
public:
    void skip(double seconds) { m_skipped += seconds; }
    double skipped() const { return m_skipped; }

    class SkippedClock final : public Clock
    {
    public:
        explicit SkippedClock(const SkippedTime &time) : m_time(time) {}
        QDateTime now() const override
        {
            return QDateTime::currentDateTime().addMSecs(skippedMs().count());
        }
        std::chrono::milliseconds monotonic() const override
        {
            return SystemClock().monotonic() + skippedMs();
        }

    private:
        std::chrono::milliseconds skippedMs() const
        {
            return std::chrono::milliseconds(qint64(m_time.skipped() * 1000.0));
        }

        const SkippedTime &m_time;
    };

    class SkippedIdleClock final : public IdleClock
    {
    public:
        SkippedIdleClock(const SkippedTime &time, std::unique_ptr<IdleClock> real)
            : m_time(time), m_real(std::move(real))
        {
        }
        std::optional<double> secondsSinceLastInput() const override
        {
            const auto idle = m_real ? m_real->secondsSinceLastInput() : std::nullopt;
            if (!idle)
                return std::nullopt;
            return *idle + m_time.skipped();
        }

    private:
        const SkippedTime &m_time;
        std::unique_ptr<IdleClock> m_real;
    };

private:
    double m_skipped = 0;
};

} // namespace morvane::test
