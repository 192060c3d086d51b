#pragma once

#include "Platform/ProcessTable.h"

#include <QString>

namespace morvane {

// Instances read from /proc: processes of the same user running an executable of the same file
// name with the same home folder (the settings live there). Start times are clock ticks since boot.
class ProcfsProcessTable final : public ProcessTable
{
public:
    // procRoot is injectable for tests; "/proc" on a real system.
    explicit ProcfsProcessTable(QString procRoot = QStringLiteral("/proc"));

    InstanceProcess self() const override;
    QList<InstanceProcess> otherInstances() const override;
    bool isInstanceRunning(qint64 pid) const override;

private:
    struct Entry
    {
        bool alive = false;
        std::optional<quint64> startTime;
    };
    Entry read(const QString &pidText) const;
    bool isSibling(const QString &pidText) const;

    QString m_root;
    qint64 m_ownPid;
    QString m_ownExecutable;
    QByteArray m_ownHome;
};

} // namespace morvane
