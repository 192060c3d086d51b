#pragma once

#include "Platform/RunningApplications.h"

#include <QLocale>

#include <optional>

namespace morvane {

// What the [Desktop Entry] group of one file says about its application.
struct DesktopEntry
{
    DesktopApplication app;
    QString startupWMClass;
    QString program;      // the first word of Exec after any "env NAME=value"
    QString tryExec;
    bool hidden = false;  // deleted by the user: also hides entries of the same id further down
};

// Reads an application entry; nothing for unreadable files and entries of other types.
std::optional<DesktopEntry> readDesktopEntry(const QString &file, const QString &id,
                                             const QLocale &locale = QLocale());

// "kde4/org.kde.foo.desktop" below an applications folder gives "kde4-org.kde.foo".
QString desktopFileID(const QString &relativePath);

// The words of an Exec value, quotes and escapes resolved.
QStringList splitExec(const QString &exec);

} // namespace morvane
