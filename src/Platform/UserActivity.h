#pragma once

#include <QString>

namespace morvane {

// Tells the power management that the user is present, so screen savers and idle
// timers start counting afresh.
class UserActivity
{
public:
    virtual ~UserActivity() = default;
    // `name` says who declares it ("Morvane"); failures are ignored.
    virtual void declare(const QString &name) = 0;
};

} // namespace morvane
