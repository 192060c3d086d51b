#include "Platform/sysfs/SysfsPowerSource.h"

#include <QDir>
#include <QFile>

namespace morvane {

namespace {

QString readText(const QDir &supply, const char *name)
{
    QFile file(supply.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Attribute files are one short line; never read more from a strange tree.
    return QString::fromUtf8(file.read(256)).trimmed();
}

std::optional<qint64> readNumber(const QDir &supply, const char *name)
{
    bool ok = false;
    const qint64 value = readText(supply, name).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A supply that powers a device of its own (a wireless mouse, a headset), not the computer.
bool isPeripheral(const QDir &supply)
{
    return readText(supply, "scope") == QLatin1String("Device");
}

// Energy in µWh where the battery reports it, else charge in µAh, else a bare percentage.
void readCapacity(const QDir &supply, PowerSourceDescription &d)
{
    const std::pair<const char *, const char *> pairs[] = {{"energy_now", "energy_full"},
                                                           {"charge_now", "charge_full"}};
    for (const auto &[now, full] : pairs) {
        const auto current = readNumber(supply, now);
        const auto maximum = readNumber(supply, full);
        if (current && maximum) {
            d.currentCapacity = current;
            d.maxCapacity = maximum;
            return;
        }
    }
    // Half a pair is useless: µWh over a default maximum of 100 would be nonsense.
    if (const auto percent = readNumber(supply, "capacity")) {
        d.currentCapacity = percent;
        d.maxCapacity = 100;
    }
}

} // namespace

SysfsPowerSource::SysfsPowerSource(QString root)
    : m_root(std::move(root))
{
}

std::optional<QList<PowerSourceDescription>> SysfsPowerSource::sources() const
{
    const QDir root(m_root);
    if (!root.exists())
        return std::nullopt;

    struct Supply
    {
        QDir dir;
        QString type;
    };
    QList<Supply> supplies;
    bool externalPower = false;
    // Entries are symbolic links to the devices; sorted by name, so BAT0 comes before BAT1.
    const QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QDir dir(root.filePath(name));
        const QString type = readText(dir, "type");
        // Mains, but also a charger on USB-C (types USB, USB_PD, ...): online is 1, or 2 for a
        // programmable supply.
        if (!type.isEmpty() && type != QLatin1String("Battery") && !isPeripheral(dir)
            && readNumber(dir, "online").value_or(0) > 0)
            externalPower = true;
        supplies.append({dir, type});
    }

    QList<PowerSourceDescription> result;
    for (const Supply &s : supplies) {
        PowerSourceDescription d;
        d.onBatteryPower = !externalPower;
        d.internalBattery = s.type == QLatin1String("Battery") && !isPeripheral(s.dir)
            && readNumber(s.dir, "present").value_or(1) != 0;
        if (d.internalBattery) {
            readCapacity(s.dir, d);
            d.isCharging = readText(s.dir, "status") == QLatin1String("Charging");
        }
        result.append(d);
    }
    return result;
}

} // namespace morvane
