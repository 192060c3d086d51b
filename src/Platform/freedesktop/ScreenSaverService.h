#pragma once

#include "Platform/DisplaySleepInhibitor.h"
#include "Platform/UserActivity.h"

#include <QDBusConnection>
#include <QHash>

#include <memory>

namespace morvane {

// Display-sleep inhibition through the desktop's org.freedesktop.ScreenSaver service; where
// the service is missing or refuses, the fallback is asked instead.
class ScreenSaverInhibitor final : public DisplaySleepInhibitor
{
public:
    ScreenSaverInhibitor(QDBusConnection sessionBus, std::unique_ptr<DisplaySleepInhibitor> fallback);
    ~ScreenSaverInhibitor() override;

    std::optional<quint32> inhibit(const QString &applicationName, const QString &reason) override;
    void uninhibit(quint32 cookie) override;

private:
    struct Held
    {
        bool viaFallback = false;
        quint32 cookie = 0;
    };

    QDBusConnection m_bus;
    std::unique_ptr<DisplaySleepInhibitor> m_fallback;
    QHash<quint32, Held> m_held;
    quint32 m_nextCookie = 1;
};

// Declares user activity to the desktop's screen saver service, if there is one, and to
// the next declarer (the X screen saver). Never waits for an answer.
class ScreenSaverActivity final : public UserActivity
{
public:
    ScreenSaverActivity(QDBusConnection sessionBus, std::unique_ptr<UserActivity> next);
    void declare(const QString &name) override;

private:
    QDBusConnection m_bus;
    std::unique_ptr<UserActivity> m_next;
};

} // namespace morvane
