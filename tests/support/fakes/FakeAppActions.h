/*
 * Stands in for the app's action interface in tests. Each call appends one line to calls, and
 * start, startUntil, stop and toggle also update enabled, which isEnabled() reports back.
 */
#pragma once

#include "System/AppActions.h"

#include <QStringList>

namespace morvane::test {

// Records each action as a line ("start 1800", "startUntil 2026-03-02T17:30:00", "toggle") and
// keeps the switched state the way the engine would.
class FakeAppActions final : public AppActions
{
public:
    void start(std::optional<qint64> seconds) override
    {
        // Without a duration the line is the bare word "start".
        calls << (seconds ? QStringLiteral("start %1").arg(*seconds) : QStringLiteral("start"));
        enabled = true;
    }
    void startUntil(const QDateTime &until) override
    {
        // The ISO form has no fraction of a second, so times differing below a second read alike.
        calls << QStringLiteral("startUntil ") + until.toString(Qt::ISODate);
        enabled = true;
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        enabled = false;
    }
    void toggle() override
    {
        calls << QStringLiteral("toggle");
        // Flips the state directly, without logging start or stop.
        enabled = !enabled;
    }
    bool isEnabled() const override { return enabled; }
    // Notification-only methods record a line and change no state.
    void focusChanged(bool active) override { calls << QStringLiteral("focusChanged %1").arg(active); }
    void showPopover() override { calls << QStringLiteral("showPopover"); }
    void togglePopover() override { calls << QStringLiteral("togglePopover"); }
    void showSettings() override { calls << QStringLiteral("showSettings"); }

    QStringList calls;
    bool enabled = false;
};

} // namespace morvane::test
