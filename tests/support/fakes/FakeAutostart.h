#pragma once

#include "Platform/Autostart.h"

namespace morvane::test {

// Launch at login kept in memory; refuses every change while refusal is set.
class FakeAutostart final : public Autostart
{
public:
    bool isEnabled() const override { return enabled; }
    bool setEnabled(bool on, QString *error) override
    {
        if (!refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return false;
        }
        enabled = on;
        return true;
    }

    bool enabled = false;
    QString refusal;
};

} // namespace morvane::test
