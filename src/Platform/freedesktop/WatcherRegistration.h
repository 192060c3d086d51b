#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>

class QDBusServiceWatcher;
class QTimer;

namespace morvane {

// How patiently an item waits on a watcher that drops it.
struct StatusItemRegistrationTiming
{
    // How long after registering the watcher's list must still hold the item.
    std::chrono::milliseconds listCheck{3000};
    // The pause before registering again after a drop, doubled at each further drop.
    std::chrono::milliseconds firstRetry{500};
    // Registrations dropped in a row before the item gives the watcher up.
    int tries = 4;
};

// Keeps one status item registered with the desktop's org.kde.StatusNotifierWatcher: registers
// whenever a watcher appears, asks whether a host draws its items, and registers again when the
// watcher drops the item. GNOME's AppIndicator extension sometimes drops an item a second after
// reading it (its own bus-name watch resets what it read, and re-reading then fails); it says
// so with StatusNotifierItemUnregistered, or only by no longer listing the item.
// Only the connection that owns the watcher's name is listened to, and only its answers count.
class WatcherRegistration final : public QObject
{
    Q_OBJECT

public:
    using Timing = StatusItemRegistrationTiming;

    static constexpr const char *watcherService = "org.kde.StatusNotifierWatcher";

    explicit WatcherRegistration(QDBusConnection bus, Timing timing = {}, QObject *parent = nullptr);

    // Keeps the item at /StatusNotifierItem of this connection registered from now on;
    // `service` is a bus name the connection owns for it.
    void start(const QString &service);
    void stop();

    // Whether a watcher with a host holds the item.
    bool isHeld() const { return m_held; }
    // Whether `id`, an item as a watcher names it in its signals and its list, is this item:
    // the service, or the service or unique connection name followed by the object path.
    bool names(const QString &id) const;

signals:
    // After each start() first with the first answer, then at each change.
    void heldChanged(bool held);

private slots:
    void askWatcher();
    void itemUnregistered(const QString &id);

private:
    void ownerChanged(const QString &owner);
    // Whether an answer from `owner` still speaks for the watcher.
    bool speaksForWatcher(const QString &owner) const;
    bool gaveUp() const { return m_drops > m_timing.tries; }
    void roundTripEnded(const QString &owner);
    void registered();
    void checkListed();
    void dropped();
    void setHeld(bool held);

    QDBusConnection m_bus;
    Timing m_timing;
    QDBusServiceWatcher *m_watcher = nullptr;
    QTimer *m_listCheck = nullptr;
    QTimer *m_retry = nullptr;
    QString m_service;
    // The unique name of the watcher's owner; calls go there, so a successor never answers them.
    QString m_owner;
    // The owner a registration round trip is waiting on; requests meanwhile make one more.
    QString m_asking;
    bool m_askAgain = false;
    // Drops since the watcher last kept the item; past `tries` the item waits for a new watcher.
    int m_drops = 0;
    bool m_held = false;
    bool m_answered = false;
};

} // namespace morvane
