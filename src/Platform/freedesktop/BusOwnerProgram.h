#pragma once

#include "Platform/StatusHostProgram.h"

#include <QDBusConnection>
#include <QString>

class QDBusServiceWatcher;

namespace morvane {

// The program that owns a bus name (the panel's org.kde.StatusNotifierWatcher): the owner's
// process id from the bus, its name from procfs; followed as the owner changes.
class BusOwnerProgram final : public StatusHostProgram
{
    Q_OBJECT

public:
    // `procRoot` is injectable for tests; "/proc" on a real system.
    BusOwnerProgram(QDBusConnection bus, QString service,
                    QString procRoot = QStringLiteral("/proc"), QObject *parent = nullptr);

    QString name() const override { return m_name; }

private:
    void read();

    QDBusConnection m_bus;
    QString m_service;
    QString m_procRoot;
    QDBusServiceWatcher *m_watcher = nullptr;
    QString m_name;
};

} // namespace morvane
