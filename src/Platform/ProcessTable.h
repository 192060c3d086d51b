#pragma once

#include <QList>

#include <optional>

namespace morvane {

// A running instance of this program. startTime orders launches; it is missing when the
// system could not tell it.
struct InstanceProcess
{
    qint64 pid = 0;
    std::optional<quint64> startTime;

    bool operator==(const InstanceProcess &) const = default;
};

// The running instances of this program that share this user's settings.
class ProcessTable
{
public:
    virtual ~ProcessTable() = default;

    virtual InstanceProcess self() const = 0;
    // The other instances, in the system's order, without terminated ones.
    virtual QList<InstanceProcess> otherInstances() const = 0;
    // Whether pid is an instance of this program that has not terminated.
    virtual bool isInstanceRunning(qint64 pid) const = 0;
};

} // namespace morvane
