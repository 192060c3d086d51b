#pragma once

#include "Platform/DisplaySleepInhibitor.h"

#include <QDBusConnection>
#include <QHash>

#include <memory>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace morvane {

// Keeps the session from going idle through every desktop service that takes an inhibition:
// the session manager's idle inhibitor (org.gnome.SessionManager, which GNOME, MATE, Cinnamon
// and Budgie honour) and org.freedesktop.ScreenSaver (KDE, GNOME's proxy). Only where neither
// holds one is the fallback asked.
//
// The services are asked without waiting: one that hangs must not freeze the program. Until
// one answers with a cookie the fallback holds. Where the fallback cannot, a cookie from
// inhibit() stands for a question on its way; it reports nothing only when no service can be asked.
//
// A service's inhibitions end with the process that owns its name, so the owners are followed:
// each is asked by its unique name, and a cookie counts only from the owner of the moment. One
// that hands the name on gives its cookie back; a new one is asked again at once (the fallback
// steps back when it answers).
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
    // An Inhibit call on its way: for which of our cookies, to which owner.
    struct Question
    {
        quint32 held = 0;
        const Service *service = nullptr;
        QString owner;
    };

    void ask(quint32 cookie, const Held &held, const Service &service);
    void onAnswer(QDBusPendingCallWatcher *watcher);
    void onOwnerChanged(const Service &service, const QString &newOwner);
    // The fallback holds exactly while no service does.
    void balanceFallback(Held &held);

    QDBusConnection m_bus;
    std::unique_ptr<DisplaySleepInhibitor> m_fallback;
    std::unique_ptr<QDBusServiceWatcher> m_owners;
    // Each service's owner: empty while it has none, absent until the bus has said.
    QHash<const Service *, QString> m_ownerOf;
    QHash<QDBusPendingCallWatcher *, Question> m_questions;
    QHash<quint32, Held> m_held;
    quint32 m_nextCookie = 1;
};

} // namespace morvane
