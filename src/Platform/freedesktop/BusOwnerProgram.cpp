/*
 * Tracks which process owns a D-Bus name and reads that process's command name from procfs. The
 * service watcher calls read() each time the owner changes. read() emits nameChanged() only when
 * the name it finds differs from the last one.
 */
#include "Platform/freedesktop/BusOwnerProgram.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QFile>

namespace morvane {

BusOwnerProgram::BusOwnerProgram(QDBusConnection bus, QString service, QString procRoot,
                                 QObject *parent)
    : StatusHostProgram(parent)
    , m_bus(std::move(bus))
    , m_service(std::move(service))
    , m_procRoot(std::move(procRoot))
{
    m_watcher = new QDBusServiceWatcher(m_service, m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &BusOwnerProgram::read);
    // Read once at construction, so name() is correct before any change of owner is reported.
    read();
}

void BusOwnerProgram::read()
{
    QString name;
    if (QDBusConnectionInterface *daemon = m_bus.interface()) {
        // Fails when nobody owns the name; the name then stays empty, which counts as a change if
        // an owner was known before.
        const QDBusReply<uint> pid = daemon->servicePid(m_service);
        if (pid.isValid()) {
            // For example, pid 1234 under "/proc" reads "/proc/1234/comm". That file ends in a
            // newline, which trimmed() removes.
            QFile comm(m_procRoot + u'/' + QString::number(pid.value()) + QStringLiteral("/comm"));
            if (comm.open(QIODevice::ReadOnly))
                name = QString::fromUtf8(comm.readAll()).trimmed();
        }
    }
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

} // namespace morvane
