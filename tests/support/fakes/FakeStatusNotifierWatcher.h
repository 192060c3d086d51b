#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace morvane::test {

// A panel's org.kde.StatusNotifierWatcher: the items that registered, whether a host draws
// them, and what the panel does the moment an item registers.
class FakeStatusNotifierWatcher final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    bool isHostRegistered() const { return hostRegistered; }
    QStringList items() const { return registered; }
    int protocolVersion() const { return 0; }

    bool hostRegistered = true;
    QStringList registered;
    std::function<void(const QString &service)> onRegistration;

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString &service)
    {
        if (!registered.contains(service))
            registered << service;
        if (onRegistration)
            onRegistration(service);
        emit StatusNotifierItemRegistered(service);
    }
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString &) {}

signals:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString &service);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();
    Q_SCRIPTABLE void StatusNotifierHostUnregistered();
};

} // namespace morvane::test
