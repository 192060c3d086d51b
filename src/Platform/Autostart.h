#pragma once

#include <QString>

namespace morvane {

// Whether the program starts with the user's desktop session.
class Autostart
{
public:
    virtual ~Autostart() = default;

    virtual bool isEnabled() const = 0;
    // On failure returns false and describes the reason in error (in the user's language).
    virtual bool setEnabled(bool enabled, QString *error) = 0;
};

} // namespace morvane
