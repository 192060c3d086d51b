#include "Platform/freedesktop/ScreenSaverService.h"

#include <QDBusMessage>

namespace morvane {

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");
// A desktop that answers at all answers at once; keep a stuck one from freezing the tick.
constexpr int callTimeoutMs = 1000;

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection sessionBus,
                                           std::unique_ptr<DisplaySleepInhibitor> fallback)
    : m_bus(std::move(sessionBus))
    , m_fallback(std::move(fallback))
{
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    for (const quint32 cookie : m_held.keys())
        uninhibit(cookie);
}

std::optional<quint32> ScreenSaverInhibitor::inhibit(const QString &applicationName, const QString &reason)
{
    std::optional<Held> held;
    if (m_bus.isConnected()) {
        QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
        call << applicationName << reason;
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String("u")) {
            held = Held{false, reply.arguments().first().value<quint32>()};
        }
    }
    if (!held && m_fallback) {
        if (const auto cookie = m_fallback->inhibit(applicationName, reason))
            held = Held{true, *cookie};
    }
    if (!held)
        return std::nullopt;
    // Our own cookies, so the two sources never collide and none is 0.
    const quint32 cookie = m_nextCookie++;
    m_held.insert(cookie, *held);
    return cookie;
}

void ScreenSaverInhibitor::uninhibit(quint32 cookie)
{
    const auto it = m_held.constFind(cookie);
    if (it == m_held.constEnd())
        return;
    const Held held = *it;
    m_held.erase(it);
    if (held.viaFallback) {
        if (m_fallback)
            m_fallback->uninhibit(held.cookie);
        return;
    }
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << held.cookie;
    m_bus.call(call, QDBus::Block, callTimeoutMs);
}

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
