#pragma once

#include <QDateTime>

#include <chrono>

namespace morvane {

// Wall-clock time and a steady clock, injectable so rules that depend on the hour, and spans
// that must not follow a change of the wall clock, can be tested without waiting.
class Clock
{
public:
    virtual ~Clock() = default;
    // The time the user's clock shows: for days, times of day and deadlines.
    virtual QDateTime now() const = 0;
    // A reading that moves forward at a steady pace whatever is done to the wall clock, from
    // an origin of the clock's own: for spans such as idle time, pauses and throttles.
    virtual std::chrono::milliseconds monotonic() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    std::chrono::milliseconds monotonic() const override;
};

} // namespace morvane
