#include "Platform/freedesktop/WatcherRegistration.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

namespace morvane {

namespace {

Q_LOGGING_CATEGORY(lcTray, "app.morvane.Morvane.tray", QtInfoMsg)

const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");

QDBusMessage watcherProperty(const QString &name)
{
    QDBusMessage read = QDBusMessage::createMethodCall(
        QString::fromLatin1(WatcherRegistration::watcherService), kWatcherPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    read << kWatcherInterface << name;
    return read;
}

} // namespace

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

void WatcherRegistration::start(const QString &service)
{
    m_service = service;
    m_drops = 0;
    m_answered = false;
    if (!m_watcher) {
        m_watcher = new QDBusServiceWatcher(QString::fromLatin1(watcherService), m_bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
        // A new watcher has heard of no drops.
        connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] {
            m_drops = 0;
            askWatcher();
        });
        for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            m_bus.connect(QString(), kWatcherPath, kWatcherInterface, QString::fromLatin1(signal),
                          this, SLOT(askWatcher()));
        m_bus.connect(QString(), kWatcherPath, kWatcherInterface,
                      QStringLiteral("StatusNotifierItemUnregistered"), this,
                      SLOT(itemUnregistered(QString)));
    }
    askWatcher();
}

void WatcherRegistration::stop()
{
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
        if (id == name || id == name + kItemPath || id == name + u'@' + kItemPath)
            return true;
    }
    return false;
}

void WatcherRegistration::askWatcher()
{
    if (m_service.isEmpty() || m_drops > m_timing.tries)
        return;
    m_retry->stop();
    if (!m_bus.interface() || !m_bus.interface()->isServiceRegistered(QString::fromLatin1(watcherService))) {
        setHeld(false);
        return;
    }
    // Registering again is harmless; a watcher that restarted has forgotten us. By the path,
    // as Ayatana's items register: GNOME's extension then follows the connection alone. Given
    // a bus name it watches that name too, and the two watches race: about one item in ten is
    // dropped right after it is read, and each quit ends in a JS error.
    QDBusMessage registration = QDBusMessage::createMethodCall(
        QString::fromLatin1(watcherService), kWatcherPath, kWatcherInterface,
        QStringLiteral("RegisterStatusNotifierItem"));
    registration << kItemPath;
    auto *registering = new QDBusPendingCallWatcher(m_bus.asyncCall(registration), this);
    connect(registering, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        if (m_service.isEmpty())
            return;
        if (call->isError()) {
            qCInfo(lcTray) << "The status notifier watcher refused the item:" << call->error().message();
            setHeld(false);
            return;
        }
        auto *reading = new QDBusPendingCallWatcher(
            m_bus.asyncCall(watcherProperty(QStringLiteral("IsStatusNotifierHostRegistered"))), this);
        connect(reading, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *answer) {
            answer->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *answer;
            if (!m_service.isEmpty() && !reply.isError() && reply.value().variant().toBool())
                registered();
            else
                setHeld(false);
        });
    });
}

void WatcherRegistration::registered()
{
    qCDebug(lcTray) << "Registered" << m_bus.baseService() + kItemPath << "with the status notifier watcher";
    setHeld(true);
    m_listCheck->start(m_timing.listCheck);
}

void WatcherRegistration::checkListed()
{
    auto *reading = new QDBusPendingCallWatcher(
        m_bus.asyncCall(watcherProperty(QStringLiteral("RegisteredStatusNotifierItems"))), this);
    connect(reading, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *answer) {
        answer->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *answer;
        // A watcher that cannot say is taken at its word.
        if (m_service.isEmpty() || !m_held || reply.isError())
            return;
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
    if (m_service.isEmpty() || m_retry->isActive())
        return;
    m_listCheck->stop();
    ++m_drops;
    if (m_drops > m_timing.tries) {
        qCInfo(lcTray) << "The status notifier watcher keeps dropping" << m_service
                       << "- showing the tray icon instead";
        setHeld(false);
        return;
    }
    const auto pause = m_timing.firstRetry * (1 << (m_drops - 1));
    qCInfo(lcTray) << "The status notifier watcher dropped" << m_service << "- registering again in"
                   << pause.count() << "ms";
    m_retry->start(pause);
}

void WatcherRegistration::setHeld(bool held)
{
    if (held == m_held && m_answered)
        return;
    m_held = held;
    m_answered = true;
    emit heldChanged(held);
}

} // namespace morvane
