#pragma once

#include "Platform/PowerSource.h"

#include <QString>

namespace morvane {

// Power supplies of the kernel's power_supply class. The computer's battery is a supply of
// type Battery whose scope is not Device (that would be a wireless mouse or a headset).
class SysfsPowerSource final : public PowerSource
{
public:
    explicit SysfsPowerSource(QString root = QStringLiteral("/sys/class/power_supply"));

    std::optional<QList<PowerSourceDescription>> sources() const override;

private:
    QString m_root;
};

} // namespace morvane
