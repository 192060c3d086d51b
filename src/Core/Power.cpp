#include "Core/Power.h"

#include "Platform/DisplaySleepInhibitor.h"
#include "Platform/PowerSource.h"

#include <QCoreApplication>

namespace morvane {

namespace {
const char *const applicationName = "Morvane";
} // namespace

SleepGuard::SleepGuard(DisplaySleepInhibitor &inhibitor)
    : m_inhibitor(inhibitor)
{
}

SleepGuard::~SleepGuard()
{
    hold(false);
}

void SleepGuard::hold(bool on)
{
    if (on && !m_isHolding) {
        // The desktop shows this text beside the inhibition (a power applet's list, the
        // logout dialog); looked up now, so it is in the interface's language of the moment.
        //: Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane
        const QString reason = QCoreApplication::translate("SleepGuard", "Morvane hält den Computer wach");
        if (const auto cookie = m_inhibitor.inhibit(QString::fromLatin1(applicationName), reason)) {
            m_assertionID = *cookie;
            m_isHolding = true;
        }
    } else if (!on && m_isHolding) {
        m_inhibitor.uninhibit(m_assertionID);
        m_isHolding = false;
    }
}

namespace PowerInfo {

std::optional<BatteryStatus> battery(const PowerSource &source)
{
    const auto sources = source.sources();
    if (!sources)
        return std::nullopt;
    for (const PowerSourceDescription &s : *sources) {
        if (!s.internalBattery)
            continue;
        const qint64 current = s.currentCapacity.value_or(0);
        const qint64 maximum = s.maxCapacity.value_or(100);
        BatteryStatus status;
        status.level = maximum <= 0 ? 0 : current * 100 / maximum;
        status.onBattery = s.onBatteryPower;
        status.isCharging = s.isCharging.value_or(false);
        return status;
    }
    return std::nullopt;
}

} // namespace PowerInfo

} // namespace morvane
