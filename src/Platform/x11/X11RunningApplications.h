/*
 * Declares the X11 source of running applications. Client windows and the active window come from
 * the shared X connection. Each window is described by its instance, class and optional process
 * ID, and is then matched to a desktop entry through a DesktopEntryIndex. Executables of processes
 * are looked up under a process root that defaults to /proc.
 */
#pragma once

#include "Platform/RunningApplications.h"
#include "Platform/xdg/DesktopEntryIndex.h"

#include <memory>

namespace morvane {

class XcbConnection;

// Running applications: desktop entries with a window in the window manager's client list
// or a process of this user; the frontmost one owns _NET_ACTIVE_WINDOW.
class X11RunningApplications final : public RunningApplications
{
public:
    X11RunningApplications(std::shared_ptr<XcbConnection> connection, DesktopEntryIndex index = {},
                           QString procRoot = QStringLiteral("/proc"));

    QList<DesktopApplication> running() const override;
    std::optional<DesktopApplication> frontmost() const override;
    std::optional<DesktopApplication> application(const QString &id) const override;
    std::optional<DesktopApplication> applicationAt(const QString &desktopFile) const override;
    QIcon icon(const DesktopApplication &app) const override;

private:
    // What one client window tells about its owner; pid stays empty when no process ID is known
    // for the window.
    struct Window
    {
        QString instance;
        QString windowClass;
        std::optional<quint32> pid;
    };

    QList<quint32> clientWindows() const;
    std::optional<quint32> activeWindow() const;
    QList<Window> describe(const QList<quint32> &windows) const;
    const DesktopEntry *entryFor(const Window &window) const;
    QString executableOf(quint32 pid) const;
    QStringList userExecutables() const;

    std::shared_ptr<XcbConnection> m_connection;
    DesktopEntryIndex m_index;
    QString m_procRoot;
};

} // namespace morvane
