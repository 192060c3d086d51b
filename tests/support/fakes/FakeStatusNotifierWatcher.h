#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <utility>

namespace morvane::test {

// A panel's org.kde.StatusNotifierWatcher: the items that registered, whether a host draws
// them, and what the panel does the moment an item registers. An item given by its path is
// the caller's, at that path; the list names each item by its bus name. It can misbehave as a
// hung panel does: take registrations and answer none until told.
class FakeStatusNotifierWatcher final : public QObject, protected QDBusContext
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

    // Takes an item out of the list, announcing it as `id` unless silently.
    void drop(const QString &service, const QString &id, bool silently = false)
    {
        registered.removeAll(service);
        if (!silently)
            emit StatusNotifierItemUnregistered(id);
    }

    // Answers the registrations it held: takes them in, or refuses them with `error`.
    void answerHeld(const QString &error = {})
    {
        for (auto &[bus, call] : std::exchange(held, {})) {
            if (!error.isEmpty()) {
                bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), error));
                continue;
            }
            take(serviceOf(call));
            bus.send(call.createReply());
        }
    }

    bool hostRegistered = true;
    QStringList registered;
    int registrations = 0;
    std::function<void(const QString &service)> onRegistration;
    // While false, registrations are held unanswered.
    bool answers = true;
    QList<std::pair<QDBusConnection, QDBusMessage>> held;

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString &)
    {
        ++registrations;
        if (answers) {
            take(serviceOf(message()));
            return;
        }
        setDelayedReply(true);
        held.append({connection(), message()});
    }
    Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString &) {}

signals:
    Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString &service);
    Q_SCRIPTABLE void StatusNotifierItemUnregistered(const QString &id);
    Q_SCRIPTABLE void StatusNotifierHostRegistered();
    Q_SCRIPTABLE void StatusNotifierHostUnregistered();

private:
    static QString serviceOf(const QDBusMessage &registration)
    {
        const QString serviceOrPath = registration.arguments().value(0).toString();
        return serviceOrPath.startsWith(u'/') ? registration.service() : serviceOrPath;
    }

    void take(const QString &service)
    {
        if (!registered.contains(service))
            registered << service;
        if (onRegistration)
            onRegistration(service);
        emit StatusNotifierItemRegistered(service);
    }
};

} // namespace morvane::test
