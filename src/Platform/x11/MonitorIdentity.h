#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace morvane {

// What a monitor's EDID block says about who it is.
struct MonitorIdentity
{
    QString manufacturer;   // three-letter PNP id, for example "DEL"
    quint16 product = 0;
    QString serial;         // the serial text, else the serial number; empty when it has none

    bool operator==(const MonitorIdentity &) const = default;
};

// None when the block is too short or lacks the EDID header.
std::optional<MonitorIdentity> parseEdid(const QByteArray &edid);

// A stable upper-case 8-4-4-4-12 text for a display: a name-based hash of the monitor's
// identity, with the connector name standing in for a missing serial or a missing EDID.
QString displayUuid(const std::optional<MonitorIdentity> &identity, const QString &connectorName);

} // namespace morvane
