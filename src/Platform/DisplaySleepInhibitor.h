#pragma once

#include <QString>

#include <optional>

namespace morvane {

// Keeps the display from blanking while the user is idle, for as long as a cookie is held.
class DisplaySleepInhibitor
{
public:
    virtual ~DisplaySleepInhibitor() = default;

    // A non-zero cookie when the display is now kept awake, nothing when that failed.
    virtual std::optional<quint32> inhibit(const QString &applicationName, const QString &reason) = 0;
    // Ends the inhibition of a cookie from inhibit(); failures are not reported.
    virtual void uninhibit(quint32 cookie) = 0;
};

} // namespace morvane
