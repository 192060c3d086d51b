#pragma once

#include "Platform/DisplaySleepInhibitor.h"
#include "Platform/UserActivity.h"

#include <QSet>

#include <memory>

namespace morvane {

class XcbConnection;

// Keeps the X screen saver (and its display power timer) from starting: the fallback where no
// desktop service takes inhibitions. The server ends the suspension if our connection drops.
class X11ScreenSaverSuspend final : public DisplaySleepInhibitor
{
public:
    explicit X11ScreenSaverSuspend(std::shared_ptr<XcbConnection> connection);
    ~X11ScreenSaverSuspend() override;

    std::optional<quint32> inhibit(const QString &applicationName, const QString &reason) override;
    void uninhibit(quint32 cookie) override;

private:
    std::shared_ptr<XcbConnection> m_connection;
    quint32 m_nextCookie = 1;
    QSet<quint32> m_held;
};

// Restarts the X screen saver's countdown, as if the user had touched a device.
class X11ScreenSaverReset final : public UserActivity
{
public:
    explicit X11ScreenSaverReset(std::shared_ptr<XcbConnection> connection);
    void declare(const QString &name) override;

private:
    std::shared_ptr<XcbConnection> m_connection;
};

} // namespace morvane
