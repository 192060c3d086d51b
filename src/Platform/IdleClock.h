#pragma once

#include <optional>

namespace morvane {

// How long the user has left every input device alone.
class IdleClock
{
public:
    virtual ~IdleClock() = default;
    // Seconds since the last input event of any kind (the program's own synthetic ones
    // included); none when the window system cannot tell.
    virtual std::optional<double> secondsSinceLastInput() const = 0;
};

} // namespace morvane
