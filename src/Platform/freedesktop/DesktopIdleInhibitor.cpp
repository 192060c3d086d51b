#include "Platform/freedesktop/DesktopIdleInhibitor.h"

#include <QDBusMessage>

namespace morvane {

// One service's inhibit and release calls.
struct DesktopIdleInhibitor::Service
{
    QString name;   // also its interface
    QString path;
    QString inhibit;
    QString uninhibit;
    QVariantList (*arguments)(const QString &applicationName, const QString &reason);
};

namespace {

// A desktop that answers at all answers at once; keep a stuck one from freezing the tick.
constexpr int callTimeoutMs = 1000;
// The session manager's inhibitor flag for "idle": the session is not marked idle.
constexpr quint32 inhibitIdle = 8;

const QList<DesktopIdleInhibitor::Service> &services()
{
    static const QList<DesktopIdleInhibitor::Service> all = {
        {QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
         QStringLiteral("Inhibit"), QStringLiteral("Uninhibit"),
         [](const QString &applicationName, const QString &reason) {
             // No window to name: toplevel 0.
             return QVariantList{applicationName, quint32(0), reason, inhibitIdle};
         }},
        {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
         QStringLiteral("Inhibit"), QStringLiteral("UnInhibit"),
         [](const QString &applicationName, const QString &reason) {
             return QVariantList{applicationName, reason};
         }},
    };
    return all;
}

QDBusMessage serviceCall(const DesktopIdleInhibitor::Service &service, const QString &method)
{
    return QDBusMessage::createMethodCall(service.name, service.path, service.name, method);
}

} // namespace

DesktopIdleInhibitor::DesktopIdleInhibitor(QDBusConnection sessionBus, std::unique_ptr<DisplaySleepInhibitor> fallback)
    : m_bus(std::move(sessionBus))
    , m_fallback(std::move(fallback))
{
}

DesktopIdleInhibitor::~DesktopIdleInhibitor()
{
    for (const quint32 cookie : m_held.keys())
        uninhibit(cookie);
}

std::optional<quint32> DesktopIdleInhibitor::inhibit(const QString &applicationName, const QString &reason)
{
    QList<Taken> taken;
    if (m_bus.isConnected()) {
        for (const Service &service : services()) {
            QDBusMessage call = serviceCall(service, service.inhibit);
            call.setArguments(service.arguments(applicationName, reason));
            const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeoutMs);
            if (reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String("u"))
                taken.append({&service, reply.arguments().first().value<quint32>()});
        }
    }
    if (taken.isEmpty() && m_fallback) {
        if (const auto cookie = m_fallback->inhibit(applicationName, reason))
            taken.append({nullptr, *cookie});
    }
    if (taken.isEmpty())
        return std::nullopt;
    // Our own cookies: one stands for all the services' own, and none is 0.
    const quint32 cookie = m_nextCookie++;
    m_held.insert(cookie, taken);
    return cookie;
}

void DesktopIdleInhibitor::uninhibit(quint32 cookie)
{
    const QList<Taken> taken = m_held.take(cookie);
    for (const Taken &one : taken) {
        if (!one.service) {
            if (m_fallback)
                m_fallback->uninhibit(one.cookie);
            continue;
        }
        QDBusMessage call = serviceCall(*one.service, one.service->uninhibit);
        call << one.cookie;
        m_bus.call(call, QDBus::Block, callTimeoutMs);
    }
}

} // namespace morvane
