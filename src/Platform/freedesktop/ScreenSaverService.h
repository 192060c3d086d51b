#pragma once

#include "Platform/UserActivity.h"

#include <QDBusConnection>

#include <memory>

namespace morvane {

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
