/*
 * A process table that a test fills directly: its own instance, the other instances, and the set
 * of pids that answer as running.
 */
#pragma once

#include "Platform/ProcessTable.h"

#include <QSet>

namespace morvane::test {

// Instances a test lists directly.
class FakeProcessTable final : public ProcessTable
{
public:
    InstanceProcess self() const override { return own; }
    QList<InstanceProcess> otherInstances() const override { return others; }
    bool isInstanceRunning(qint64 pid) const override
    {
        // Counts each liveness query, so a test can see how often pids were polled.
        ++runningQueries;
        return running.contains(pid);
    }

    InstanceProcess own{1000, 500};
    QList<InstanceProcess> others;
    QSet<qint64> running;
    mutable int runningQueries = 0;
};

} // namespace morvane::test
