#include "Platform/freedesktop/DesktopIdleInhibitor.h"

#include <QDBusMessage>
#include <QDBusServiceWatcher>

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

const DesktopIdleInhibitor::Service *serviceNamed(const QString &name)
{
    for (const DesktopIdleInhibitor::Service &service : services()) {
        if (service.name == name)
            return &service;
    }
    return nullptr;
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
    if (!m_bus.isConnected())
        return;
    QStringList names;
    for (const Service &service : services())
        names.append(service.name);
    m_owners = std::make_unique<QDBusServiceWatcher>();
    m_owners->setConnection(m_bus);
    m_owners->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_owners->setWatchedServices(names);
    QObject::connect(m_owners.get(), &QDBusServiceWatcher::serviceOwnerChanged, m_owners.get(),
                     [this](const QString &name, const QString &oldOwner, const QString &newOwner) {
                         onOwnerChanged(name, oldOwner, newOwner);
                     });
}

DesktopIdleInhibitor::~DesktopIdleInhibitor()
{
    for (const quint32 cookie : m_held.keys())
        uninhibit(cookie);
}

std::optional<quint32> DesktopIdleInhibitor::inhibit(const QString &applicationName, const QString &reason)
{
    Held held{applicationName, reason, {}, std::nullopt};
    for (const Service &service : services()) {
        if (const auto taken = take(service, held))
            held.services.insert(&service, *taken);
    }
    balanceFallback(held);
    if (held.services.isEmpty() && !held.fallback)
        return std::nullopt;
    // Our own cookies: one stands for all the services' own, and none is 0.
    const quint32 cookie = m_nextCookie++;
    m_held.insert(cookie, held);
    return cookie;
}

void DesktopIdleInhibitor::uninhibit(quint32 cookie)
{
    const Held held = m_held.take(cookie);
    for (auto it = held.services.cbegin(); it != held.services.cend(); ++it)
        release(*it.key(), it.value());
    if (held.fallback && m_fallback)
        m_fallback->uninhibit(*held.fallback);
}

std::optional<DesktopIdleInhibitor::Taken> DesktopIdleInhibitor::take(const Service &service, const Held &held)
{
    if (!m_bus.isConnected())
        return std::nullopt;
    QDBusMessage call = serviceCall(service, service.inhibit);
    call.setArguments(service.arguments(held.applicationName, held.reason));
    // Only a cookie counts: an error (no owner, refused, no such method) holds nothing.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("u"))
        return std::nullopt;
    return Taken{reply.service(), reply.arguments().first().value<quint32>()};
}

void DesktopIdleInhibitor::release(const Service &service, const Taken &taken)
{
    // To the owner that gave the cookie: a cookie means nothing to its successor.
    QDBusMessage call = QDBusMessage::createMethodCall(taken.owner, service.path, service.name, service.uninhibit);
    call << taken.cookie;
    m_bus.call(call, QDBus::Block, callTimeoutMs);
}

void DesktopIdleInhibitor::onOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner)
{
    const Service *service = serviceNamed(name);
    if (!service)
        return;
    for (Held &held : m_held) {
        // What the leaving owner held ended with it. One taken from the newcomer already (our
        // call can overtake this news) stays, so the newcomer is not asked twice.
        const auto it = held.services.constFind(service);
        if (it != held.services.cend() && it->owner == oldOwner)
            held.services.erase(it);
        if (!newOwner.isEmpty() && !held.services.contains(service)) {
            if (const auto taken = take(*service, held))
                held.services.insert(service, *taken);
        }
        balanceFallback(held);
    }
}

void DesktopIdleInhibitor::balanceFallback(Held &held)
{
    if (!m_fallback)
        return;
    if (held.services.isEmpty() && !held.fallback) {
        held.fallback = m_fallback->inhibit(held.applicationName, held.reason);
    } else if (!held.services.isEmpty() && held.fallback) {
        m_fallback->uninhibit(*held.fallback);
        held.fallback.reset();
    }
}

} // namespace morvane
