#pragma once

#include "Platform/DisplaySleepInhibitor.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>

#include <memory>

namespace morvane {

// Keeps the session from going idle through every desktop service that takes an inhibition:
// the session manager's idle inhibitor (org.gnome.SessionManager, which GNOME, MATE, Cinnamon
// and Budgie honour) and org.freedesktop.ScreenSaver (KDE, GNOME's proxy). Only where neither
// takes it is the fallback asked.
class DesktopIdleInhibitor final : public DisplaySleepInhibitor
{
public:
    DesktopIdleInhibitor(QDBusConnection sessionBus, std::unique_ptr<DisplaySleepInhibitor> fallback);
    ~DesktopIdleInhibitor() override;

    std::optional<quint32> inhibit(const QString &applicationName, const QString &reason) override;
    void uninhibit(quint32 cookie) override;

    struct Service;

private:
    struct Taken
    {
        const Service *service = nullptr;   // none: the fallback's
        quint32 cookie = 0;
    };

    QDBusConnection m_bus;
    std::unique_ptr<DisplaySleepInhibitor> m_fallback;
    QHash<quint32, QList<Taken>> m_held;
    quint32 m_nextCookie = 1;
};

} // namespace morvane
