#pragma once

#include "Platform/DisplaySleepInhibitor.h"

#include <QDBusConnection>
#include <QHash>

#include <memory>
#include <optional>

class QDBusServiceWatcher;

namespace morvane {

// Keeps the session from going idle through every desktop service that takes an inhibition:
// the session manager's idle inhibitor (org.gnome.SessionManager, which GNOME, MATE, Cinnamon
// and Budgie honour) and org.freedesktop.ScreenSaver (KDE, GNOME's proxy). Only where neither
// takes it is the fallback asked.
//
// A service's inhibitions end with the process that owns its name, so the owners are followed:
// one that leaves no longer counts (the fallback steps in when none is left), and a new one is
// asked again at once (the fallback steps back).
class DesktopIdleInhibitor final : public DisplaySleepInhibitor
{
public:
    DesktopIdleInhibitor(QDBusConnection sessionBus, std::unique_ptr<DisplaySleepInhibitor> fallback);
    ~DesktopIdleInhibitor() override;

    std::optional<quint32> inhibit(const QString &applicationName, const QString &reason) override;
    void uninhibit(quint32 cookie) override;

    struct Service;

private:
    // The service's cookie and the unique name of the owner that gave it.
    struct Taken
    {
        QString owner;
        quint32 cookie = 0;
    };
    // One of our cookies: where it is held, and what to ask a service that comes later.
    struct Held
    {
        QString applicationName;
        QString reason;
        QHash<const Service *, Taken> services;
        std::optional<quint32> fallback;
    };

    std::optional<Taken> take(const Service &service, const Held &held);
    void release(const Service &service, const Taken &taken);
    void onOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    // The fallback holds exactly while no service does.
    void balanceFallback(Held &held);

    QDBusConnection m_bus;
    std::unique_ptr<DisplaySleepInhibitor> m_fallback;
    std::unique_ptr<QDBusServiceWatcher> m_owners;
    QHash<quint32, Held> m_held;
    quint32 m_nextCookie = 1;
};

} // namespace morvane
