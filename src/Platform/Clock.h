#pragma once

#include <QDateTime>

namespace morvane {

// Wall-clock time, injectable so rules that depend on the hour can be tested without waiting.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    // The process-wide clock for production code.
    static Clock &shared();
};

} // namespace morvane
