/*
 * Keeps one item registered with whichever connection owns the watcher's name, and reports through
 * heldChanged whether a host shows it. start() subscribes once to the watcher's owner changes and
 * its host and item signals, then askWatcher() registers the item's path and reads
 * IsStatusNotifierHostRegistered; only a true answer holds the item. After each registration the
 * list check re-reads RegisteredStatusNotifierItems, and a missing entry or an ItemUnregistered
 * naming the item counts as a drop and schedules a retry. Replies are tagged with the owner they
 * were sent to, so answers from a former owner change nothing.
 */
#include "Platform/freedesktop/WatcherRegistration.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace morvane {

namespace {

// Messages of this category at info level and above are shown by default; debug messages are not.
Q_LOGGING_CATEGORY(lcTray, "app.morvane.Morvane.tray", QtInfoMsg)

const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");

// Addressed to the owner's unique name rather than the well-known one, so a watcher that replaced
// it cannot answer a call sent before the switch.
QDBusMessage watcherProperty(const QString &owner, const QString &name)
{
    QDBusMessage read = QDBusMessage::createMethodCall(
        owner, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    read << kWatcherInterface << name;
    return read;
}

} // namespace

// Both timers are single-shot: a list check or a retry runs once per start, and each is restarted
// explicitly.
WatcherRegistration::WatcherRegistration(QDBusConnection bus, Timing timing, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_timing(timing)
    , m_listCheck(new QTimer(this))
    , m_retry(new QTimer(this))
{
    m_listCheck->setSingleShot(true);
    m_retry->setSingleShot(true);
    connect(m_listCheck, &QTimer::timeout, this, &WatcherRegistration::checkListed);
    connect(m_retry, &QTimer::timeout, this, &WatcherRegistration::askWatcher);
}

// Resetting m_answered makes the next setHeld emit even if its value has not changed, which is how
// each start() gets its first answer. The service watcher and bus subscriptions are made on the
// first start only and survive stop().
void WatcherRegistration::start(const QString &service)
{
    m_service = service;
    m_drops = 0;
    m_answered = false;
    if (!m_watcher) {
        const QString watcher = QString::fromLatin1(watcherService);
        m_watcher = new QDBusServiceWatcher(watcher, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString &, const QString &, const QString &owner) { ownerChanged(owner); });
        // By the watcher's name: the bus and Qt pass on only what its owner of the moment sends.
        for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            m_bus.connect(watcher, kWatcherPath, kWatcherInterface, QString::fromLatin1(signal), this,
                          SLOT(askWatcher()));
        m_bus.connect(watcher, kWatcherPath, kWatcherInterface,
                      QStringLiteral("StatusNotifierItemUnregistered"), this,
                      SLOT(itemUnregistered(QString)));
        // When nobody owns the watcher name, the owner stays empty and askWatcher reports the item
        // as not held.
        if (m_bus.interface())
            m_owner = m_bus.interface()->serviceOwner(watcher).value();
    }
    askWatcher();
}

void WatcherRegistration::stop()
{
    // An empty service makes speaksForWatcher false, so replies still in flight are ignored after
    // stop.
    m_service.clear();
    m_listCheck->stop();
    m_retry->stop();
    setHeld(false);
}

bool WatcherRegistration::names(const QString &id) const
{
    if (m_service.isEmpty())
        return false;
    for (const QString &name : {m_service, m_bus.baseService()}) {
        // For example, with the unique name ":1.42", the ids ":1.42", ":1.42/StatusNotifierItem"
        // and ":1.42@/StatusNotifierItem" all name this item.
        if (id == name || id == name + kItemPath || id == name + u'@' + kItemPath)
            return true;
    }
    return false;
}

void WatcherRegistration::ownerChanged(const QString &owner)
{
    m_owner = owner;
    // A new watcher has heard of no drops.
    m_drops = 0;
    askWatcher();
}

bool WatcherRegistration::speaksForWatcher(const QString &owner) const
{
    // False after a stop, after giving up, or once the name has passed to another connection.
    return !m_service.isEmpty() && !gaveUp() && owner == m_owner;
}

void WatcherRegistration::askWatcher()
{
    if (m_service.isEmpty() || gaveUp())
        return;
    m_retry->stop();
    // No watcher at all: the fallback must stand in at once, without waiting on a timer.
    if (m_owner.isEmpty()) {
        setHeld(false);
        return;
    }
    // A burst of signals while the watcher is being asked makes one more round trip, not one each.
    if (m_asking == m_owner) {
        m_askAgain = true;
        return;
    }
    // The owner is captured so that both replies can be checked against the owner of the moment
    // when they arrive.
    const QString owner = m_asking = m_owner;
    m_askAgain = false;
    // Registering again is harmless; a watcher that restarted has forgotten us. By the path,
    // as Ayatana's items register: GNOME's extension then follows the connection alone. Given
    // a bus name it watches that name too, and the two watches race: about one item in ten is
    // dropped right after it is read, and each quit ends in a JS error.
    QDBusMessage registration =
        QDBusMessage::createMethodCall(owner, kWatcherPath, kWatcherInterface,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    // Only the object path is sent; the watcher takes the bus name from the sender of the call.
    registration << kItemPath;
    auto *registering = new QDBusPendingCallWatcher(m_bus.asyncCall(registration), this);
    connect(registering, &QDBusPendingCallWatcher::finished, this, [this, owner](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        // The round trip still has to end, or m_asking would block the next request to this owner.
        if (!speaksForWatcher(owner)) {
            roundTripEnded(owner);
            return;
        }
        if (call->isError()) {
            qCInfo(lcTray) << "The status notifier watcher refused the item:" << call->error().message();
            setHeld(false);
            roundTripEnded(owner);
            return;
        }
        auto *reading = new QDBusPendingCallWatcher(
            m_bus.asyncCall(watcherProperty(owner, QStringLiteral("IsStatusNotifierHostRegistered"))), this);
        connect(reading, &QDBusPendingCallWatcher::finished, this, [this, owner](QDBusPendingCallWatcher *answer) {
            answer->deleteLater();
            // Properties.Get answers with a variant, which here holds a boolean.
            const QDBusPendingReply<QDBusVariant> reply = *answer;
            if (speaksForWatcher(owner)) {
                if (!reply.isError() && reply.value().variant().toBool())
                    registered();
                else
                    setHeld(false);
            }
            roundTripEnded(owner);
        });
    });
}

void WatcherRegistration::roundTripEnded(const QString &owner)
{
    // A former owner's round trip holds back nothing.
    if (owner != m_asking)
        return;
    m_asking.clear();
    // The flag is cleared before askWatcher runs, so that round trip can set it again.
    if (std::exchange(m_askAgain, false))
        askWatcher();
}

void WatcherRegistration::registered()
{
    qCDebug(lcTray) << "Registered" << m_bus.baseService() + kItemPath << "with the status notifier watcher";
    setHeld(true);
    // Each registration starts a new check of the watcher's list.
    m_listCheck->start(m_timing.listCheck);
}

void WatcherRegistration::checkListed()
{
    if (m_owner.isEmpty())
        return;
    const QString owner = m_owner;
    auto *reading = new QDBusPendingCallWatcher(
        m_bus.asyncCall(watcherProperty(owner, QStringLiteral("RegisteredStatusNotifierItems"))), this);
    connect(reading, &QDBusPendingCallWatcher::finished, this, [this, owner](QDBusPendingCallWatcher *answer) {
        answer->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *answer;
        // A watcher that cannot say is taken at its word.
        if (!speaksForWatcher(owner) || !m_held || reply.isError())
            return;
        // Any one matching entry is enough to count the item as kept and forget earlier drops.
        const QStringList items = reply.value().variant().toStringList();
        if (std::any_of(items.begin(), items.end(), [this](const QString &id) { return names(id); }))
            m_drops = 0;
        else
            dropped();
    });
}

void WatcherRegistration::itemUnregistered(const QString &id)
{
    if (names(id))
        dropped();
}

void WatcherRegistration::dropped()
{
    // If a retry is already pending, this drop has been counted; a later signal or list check for
    // the same drop must not double the pause.
    if (m_service.isEmpty() || m_retry->isActive())
        return;
    m_listCheck->stop();
    ++m_drops;
    if (gaveUp()) {
        qCInfo(lcTray) << "The status notifier watcher keeps dropping" << m_service
                       << "- showing the tray icon instead";
        setHeld(false);
        return;
    }
    // With the defaults (500 ms, 4 tries) the pauses are 500, 1000, 2000 and 4000 ms; the fifth
    // drop gives up until a new owner appears.
    const auto pause = m_timing.firstRetry * (1 << (m_drops - 1));
    qCInfo(lcTray) << "The status notifier watcher dropped" << m_service << "- registering again in"
                   << pause.count() << "ms";
    m_retry->start(pause);
}

void WatcherRegistration::setHeld(bool held)
{
    // Emits only on a change, except for the first answer after start().
    if (held == m_held && m_answered)
        return;
    m_held = held;
    m_answered = true;
    emit heldChanged(held);
}

} // namespace morvane
