#include "Platform/freedesktop/DBusNotificationBus.h"

#include <QDBusMessage>

namespace morvane {

const QString DBusNotificationBus::path = QStringLiteral("/app/morvane/Notifications");
const QString DBusNotificationBus::interface = QStringLiteral("app.morvane.Notifications");
const QString DBusNotificationBus::member = QStringLiteral("Notification");

DBusNotificationBus::DBusNotificationBus(QDBusConnection connection, QObject *parent)
    : NotificationBus(parent)
    , m_connection(std::move(connection))
{
}

void DBusNotificationBus::post(const QString &name, const QString &object)
{
    if (!m_connection.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, member);
    signal << name << object;
    m_connection.send(signal);
    // A sender that quits right after posting must not lose the queued signal.
    roundTrip();
}

bool DBusNotificationBus::listen()
{
    if (m_listening)
        return true;
    // No signature: a sender that leaves out the object, or sends another type, still reaches us.
    m_listening = m_connection.connect(QString(), path, interface, member, this,
                                       SLOT(deliver(QDBusMessage)));
    // The match rule goes out without waiting for the bus; a notification sent at once by
    // another program could get there first and be dropped.
    if (m_listening)
        roundTrip();
    return m_listening;
}

void DBusNotificationBus::roundTrip()
{
    // The bus handles one connection's messages in order, so its answer comes only after
    // everything sent before the call has been written and handled.
    m_connection.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                     QStringLiteral("/org/freedesktop/DBus"),
                                                     QStringLiteral("org.freedesktop.DBus"),
                                                     QStringLiteral("GetId")),
                      QDBus::Block, 2000);
}

void DBusNotificationBus::deliver(const QDBusMessage &message)
{
    const QVariantList args = message.arguments();
    if (args.isEmpty() || args[0].metaType() != QMetaType::fromType<QString>())
        return;
    emit received(args[0].toString(), args.size() > 1 ? args[1] : QVariant());
}

} // namespace morvane
