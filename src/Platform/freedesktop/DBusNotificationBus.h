#pragma once

#include "Platform/NotificationBus.h"

#include <QDBusConnection>

class QDBusMessage;

namespace morvane {

// Notifications as signals on the session bus: path /app/morvane/Notifications, interface
// app.morvane.Notifications, member Notification, arguments (name, object). Any program of the
// session may send one, e.g. (one line)
//   dbus-send --session --type=signal /app/morvane/Notifications
//     app.morvane.Notifications.Notification string:app.morvane.single-instance.quit string:0
class DBusNotificationBus final : public NotificationBus
{
    Q_OBJECT

public:
    explicit DBusNotificationBus(QDBusConnection connection = QDBusConnection::sessionBus(),
                                 QObject *parent = nullptr);

    void post(const QString &name, const QString &object) override;
    bool listen() override;

    static const QString path;
    static const QString interface;
    static const QString member;

private slots:
    void deliver(const QDBusMessage &message);

private:
    void roundTrip();

    QDBusConnection m_connection;
    bool m_listening = false;
};

} // namespace morvane
