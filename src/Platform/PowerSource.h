#pragma once

#include <QList>

#include <optional>

namespace morvane {

// One power source as the system describes it; missing facts stay empty.
struct PowerSourceDescription
{
    bool internalBattery = false;           // the computer's own battery (not a device's)
    std::optional<qint64> currentCapacity;
    std::optional<qint64> maxCapacity;
    bool onBatteryPower = false;            // the computer runs on battery power right now
    std::optional<bool> isCharging;

    bool operator==(const PowerSourceDescription &) const = default;
};

class PowerSource
{
public:
    virtual ~PowerSource() = default;

    // Every power source in the system's order; nothing when the information cannot be read.
    virtual std::optional<QList<PowerSourceDescription>> sources() const = 0;
};

} // namespace morvane
