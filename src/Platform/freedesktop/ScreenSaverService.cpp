/*
 * Passes each activity declaration on as a SimulateUserActivity call to
 * org.freedesktop.ScreenSaver, sent only while the session bus is connected and never awaited, and
 * then to the next declarer if one was given. The name reaches only the next declarer; the bus
 * call carries no arguments.
 */
#include "Platform/freedesktop/ScreenSaverService.h"

#include <QDBusMessage>

namespace morvane {

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

} // namespace

ScreenSaverActivity::ScreenSaverActivity(QDBusConnection sessionBus, std::unique_ptr<UserActivity> next)
    : m_bus(std::move(sessionBus))
    , m_next(std::move(next))
{
}

void ScreenSaverActivity::declare(const QString &name)
{
    // Sent without waiting: a service without the method answers with an error nobody reads.
    if (m_bus.isConnected())
        m_bus.send(screenSaverCall(QStringLiteral("SimulateUserActivity")));
    if (m_next)
        m_next->declare(name);
}

} // namespace morvane
