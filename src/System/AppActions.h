#pragma once

#include <QDateTime>

#include <optional>

namespace morvane {

// What the URL commands and the D-Bus actions may do to the running program. The application
// wires it to the engine, the status item and the settings window; tests record the calls.
class AppActions
{
public:
    virtual ~AppActions() = default;

    // Switch on; a duration in seconds sets the session deadline, none clears it.
    virtual void start(std::optional<qint64> seconds) = 0;
    virtual void startUntil(const QDateTime &until) = 0;
    virtual void stop() = 0;
    virtual void toggle() = 0;
    virtual bool isEnabled() const = 0;
    virtual void focusChanged(bool active) = 0;

    virtual void showPopover() = 0;
    virtual void togglePopover() = 0;
    virtual void showSettings() = 0;
};

} // namespace morvane
