#pragma once

#include <QtGlobal>

#include <optional>

namespace morvane {

class DisplaySleepInhibitor;
class PowerSource;

// Holds at most one display-sleep inhibition; released again when the guard goes away.
class SleepGuard final
{
public:
    explicit SleepGuard(DisplaySleepInhibitor &inhibitor);
    ~SleepGuard();
    SleepGuard(const SleepGuard &) = delete;
    SleepGuard &operator=(const SleepGuard &) = delete;

    // Repeated calls with the same value do nothing; a failed hold leaves isHolding() false,
    // so the next call tries again.
    void hold(bool on);
    bool isHolding() const { return m_isHolding; }

private:
    DisplaySleepInhibitor &m_inhibitor;
    quint32 m_assertionID = 0;
    bool m_isHolding = false;
};

// The state of the computer's own battery.
struct BatteryStatus
{
    qint64 level = 0;        // percent: current × 100 / maximum, integer division, not clamped
    bool onBattery = false;
    bool isCharging = false;

    bool operator==(const BatteryStatus &) const = default;
};

namespace PowerInfo {

// Nothing without an internal battery or when the power sources cannot be read.
std::optional<BatteryStatus> battery(const PowerSource &source);

} // namespace PowerInfo

} // namespace morvane
