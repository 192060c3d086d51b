#include "Platform/freedesktop/DesktopIdleInhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

#include <climits>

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

// Nobody waits for the answer, and a cookie that comes late must still be known to be given
// back: no time limit.
constexpr int noTimeout = INT_MAX;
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

// Only a cookie counts: an error (no owner, refused, no such method) or another answer holds nothing.
std::optional<quint32> cookieIn(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("u"))
        return std::nullopt;
    return reply.arguments().constFirst().value<quint32>();
}

// To the owner that gave the cookie: it means nothing to a successor. One that has left the
// bus ended it already, and the bus drops the call.
void giveBack(QDBusConnection bus, const DesktopIdleInhibitor::Service &service, const QString &owner, quint32 cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(owner, service.path, service.name, service.uninhibit);
    call << cookie;
    bus.send(call);
}

} // namespace

DesktopIdleInhibitor::DesktopIdleInhibitor(QDBusConnection sessionBus, std::unique_ptr<DisplaySleepInhibitor> fallback)
    : m_bus(std::move(sessionBus))
    , m_fallback(std::move(fallback))
{
    if (!m_bus.isConnected()) {
        for (const Service &service : services())
            m_ownerOf.insert(&service, QString());
        return;
    }
    QStringList names;
    for (const Service &service : services())
        names.append(service.name);
    m_owners = std::make_unique<QDBusServiceWatcher>();
    m_owners->setConnection(m_bus);
    m_owners->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_owners->setWatchedServices(names);
    QObject::connect(m_owners.get(), &QDBusServiceWatcher::serviceOwnerChanged, m_owners.get(),
                     [this](const QString &name, const QString &, const QString &newOwner) {
                         if (const Service *service = serviceNamed(name))
                             onOwnerChanged(*service, newOwner);
                     });
    // The owners of now, for the changes to start from.
    for (const Service &service : services()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
        call << service.name;
        auto *lookup = new QDBusPendingCallWatcher(m_bus.asyncCall(call), m_owners.get());
        QObject::connect(lookup, &QDBusPendingCallWatcher::finished, m_owners.get(),
                         [this, service = &service](QDBusPendingCallWatcher *answered) {
                             answered->deleteLater();
                             // A change heard meanwhile is newer than this answer.
                             if (m_ownerOf.contains(service))
                                 return;
                             const QDBusMessage reply = answered->reply();
                             const bool owned = reply.type() == QDBusMessage::ReplyMessage
                                 && reply.signature() == QLatin1String("s");
                             onOwnerChanged(*service, owned ? reply.arguments().constFirst().toString() : QString());
                         });
    }
}

DesktopIdleInhibitor::~DesktopIdleInhibitor()
{
    for (const quint32 cookie : m_held.keys())
        uninhibit(cookie);
    // Questions still on their way outlive us: a cookie that comes is given back at once.
    for (auto it = m_questions.cbegin(); it != m_questions.cend(); ++it) {
        QDBusPendingCallWatcher *watcher = it.key();
        watcher->setParent(nullptr);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [bus = m_bus, question = it.value()](QDBusPendingCallWatcher *answered) {
                             if (const auto cookie = cookieIn(answered->reply()))
                                 giveBack(bus, *question.service, question.owner, *cookie);
                             answered->deleteLater();
                         });
    }
}

std::optional<quint32> DesktopIdleInhibitor::inhibit(const QString &applicationName, const QString &reason)
{
    Held held{applicationName, reason, {}, std::nullopt};
    balanceFallback(held);
    // A service with an owner is asked now; one whose owner the bus has not named yet, then.
    bool asking = false;
    for (const Service &service : services())
        asking = asking || !m_ownerOf.contains(&service) || !m_ownerOf.value(&service).isEmpty();
    if (!held.fallback && !asking)
        return std::nullopt;
    // Our own cookies: one stands for all the services' own, and none is 0.
    const quint32 cookie = m_nextCookie++;
    m_held.insert(cookie, held);
    for (const Service &service : services()) {
        if (!m_ownerOf.value(&service).isEmpty())
            ask(cookie, held, service);
    }
    return cookie;
}

void DesktopIdleInhibitor::uninhibit(quint32 cookie)
{
    // Questions still on their way find no inhibition when answered, and give the cookie back.
    const Held held = m_held.take(cookie);
    for (auto it = held.services.cbegin(); it != held.services.cend(); ++it)
        giveBack(m_bus, *it.key(), it->owner, it->cookie);
    if (held.fallback && m_fallback)
        m_fallback->uninhibit(*held.fallback);
}

void DesktopIdleInhibitor::ask(quint32 cookie, const Held &held, const Service &service)
{
    const QString owner = m_ownerOf.value(&service);
    // The owner by its unique name, so the answer is known to be its own.
    QDBusMessage call = QDBusMessage::createMethodCall(owner, service.path, service.name, service.inhibit);
    call.setArguments(service.arguments(held.applicationName, held.reason));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, noTimeout), m_owners.get());
    m_questions.insert(watcher, Question{cookie, &service, owner});
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_owners.get(),
                     [this](QDBusPendingCallWatcher *answered) { onAnswer(answered); });
}

void DesktopIdleInhibitor::onAnswer(QDBusPendingCallWatcher *watcher)
{
    const Question question = m_questions.take(watcher);
    watcher->deleteLater();
    const auto cookie = cookieIn(watcher->reply());
    if (!cookie)
        return;
    // It counts for an inhibition still wanted, from the service's owner of now, once.
    const auto held = m_held.find(question.held);
    if (held == m_held.end() || m_ownerOf.value(question.service) != question.owner
        || held->services.contains(question.service)) {
        giveBack(m_bus, *question.service, question.owner, *cookie);
        return;
    }
    held->services.insert(question.service, Taken{question.owner, *cookie});
    balanceFallback(*held);
}

void DesktopIdleInhibitor::onOwnerChanged(const Service &service, const QString &newOwner)
{
    if (m_ownerOf.contains(&service) && m_ownerOf.value(&service) == newOwner)
        return;
    m_ownerOf.insert(&service, newOwner);
    for (auto it = m_held.begin(); it != m_held.end(); ++it) {
        // The former owner gives back what it held, if it is still there to hear it (replaced,
        // not ended); the newcomer is asked.
        const auto taken = it->services.constFind(&service);
        if (taken != it->services.cend()) {
            giveBack(m_bus, service, taken->owner, taken->cookie);
            it->services.erase(taken);
        }
        if (!newOwner.isEmpty())
            ask(it.key(), *it, service);
        balanceFallback(*it);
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
