#pragma once

#include "Platform/PowerSource.h"

namespace morvane::test {

// Power sources a test sets directly; empty optional = unreadable.
class FakePowerSource final : public PowerSource
{
public:
    std::optional<QList<PowerSourceDescription>> sources() const override
    {
        ++reads;
        return descriptions;
    }

    // A laptop battery at the given charge.
    void setBattery(qint64 percent, bool onBattery, bool charging = false)
    {
        PowerSourceDescription d;
        d.internalBattery = true;
        d.currentCapacity = percent;
        d.maxCapacity = 100;
        d.onBatteryPower = onBattery;
        d.isCharging = charging;
        descriptions = QList<PowerSourceDescription>{d};
    }
    void setNoBattery() { descriptions = QList<PowerSourceDescription>{}; }

    std::optional<QList<PowerSourceDescription>> descriptions = QList<PowerSourceDescription>{};
    mutable int reads = 0;
};

} // namespace morvane::test
