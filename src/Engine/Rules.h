#pragma once

#include "Core/Power.h"
#include "Engine/JiggleEngine.h"
#include "Model/Config.h"

#include <QDateTime>

#include <optional>

namespace morvane {

class RunningApplications;

// The engine's rules as plain functions of the settings, what is known of the session and
// the time, so each is tested without an engine.
namespace rules {

// What the engine knows of the session when it asks for a pause reason.
struct SessionFacts
{
    bool isTrusted = true;
    bool screenLocked = false;
    bool systemAsleep = false;
    // Asked only when the app rule has to be evaluated; none counts as nothing running.
    const RunningApplications *apps = nullptr;
};

// Whether the weekly schedule window is open at that moment of local time.
bool scheduleWindowOpen(const Config &config, const QDateTime &now);

// The first pause rule that applies, in the order of PauseReason.
std::optional<JiggleEngine::PauseReason> pauseReason(const Config &config, const SessionFacts &facts);
bool appRuleSatisfied(const Config &config, const RunningApplications *apps);

// Whether the battery rule switches the engine off.
bool batteryRuleApplies(const Config &config, const std::optional<BatteryStatus> &battery);

// Whether the user has been idle long enough for the engine to act.
bool idleLongEnough(const Config &config, double idleSeconds);

// The auto-stop of a session switched on at `enabledSince`, when the setting is on.
std::optional<QDateTime> autoStopDeadline(const Config &config, const QDateTime &enabledSince);
// The earlier of the two that are set.
std::optional<QDateTime> effectiveDeadline(const std::optional<QDateTime> &sessionDeadline,
                                           const std::optional<QDateTime> &autoStop);
// Today's workday end, while it still lies ahead.
std::optional<QDateTime> workdayEndToday(const Config &config, const QDateTime &now);

} // namespace rules

} // namespace morvane
