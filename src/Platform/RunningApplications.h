#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <optional>

namespace morvane {

// An installed application, known by its desktop entry.
struct DesktopApplication
{
    QString id;         // desktop-file id without ".desktop", e.g. "org.gnome.Nautilus"
    QString name;       // display name in the user's language
    QString path;       // the desktop entry's file
    QString iconName;   // the entry's Icon: a theme icon name or an absolute file; may be empty
    bool regular = true; // shown in application menus (no NoDisplay)

    bool operator==(const DesktopApplication &) const = default;
};

// The applications of the user's session and which one has the focus.
class RunningApplications
{
public:
    virtual ~RunningApplications() = default;

    // Applications with a window or a process in the session, in the order first seen.
    virtual QList<DesktopApplication> running() const = 0;
    // The application of the active window, if it is known.
    virtual std::optional<DesktopApplication> frontmost() const = 0;
    // The installed application with this id.
    virtual std::optional<DesktopApplication> application(const QString &id) const = 0;
    // The application described by a desktop entry file the user picked.
    virtual std::optional<DesktopApplication> applicationAt(const QString &desktopFile) const = 0;
    // The icon its entry names, else a generic program icon; null where the desktop has none.
    virtual QIcon icon(const DesktopApplication &app) const = 0;
};

} // namespace morvane
