#pragma once

#include "Platform/xdg/DesktopEntry.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

namespace morvane {

// The installed applications of the XDG application folders. Earlier folders win when two hold
// the same id. Lookups use what was read last; refresh() reads again where a folder changed.
class DesktopEntryIndex final
{
public:
    // The user's folder first, then the system's ($XDG_DATA_HOME, $XDG_DATA_DIRS).
    DesktopEntryIndex();
    explicit DesktopEntryIndex(QStringList applicationFolders);

    // Cheap when nothing changed: one look at each folder's modification time.
    void refresh() const;

    const QList<DesktopEntry> &entries() const;
    const DesktopEntry *find(const QString &id) const;
    // The entry of a window's WM_CLASS: StartupWMClass, then the id, then the program's name.
    const DesktopEntry *forWindowClass(const QString &instance, const QString &windowClass) const;
    // Entries whose program (or TryExec) is this executable.
    QList<const DesktopEntry *> forExecutable(const QString &executable) const;
    // The id a file has when it lies in one of the folders, else its base name.
    QString idForFile(const QString &file) const;

    const QStringList &folders() const { return m_folders; }

private:
    void rebuild() const;

    QStringList m_folders;
    mutable QHash<QString, QDateTime> m_stamps;   // folder -> modification time when read
    mutable QList<DesktopEntry> m_entries;
    mutable QHash<QString, qsizetype> m_byID;
    mutable QHash<QString, qsizetype> m_byWMClass;   // lower case
    mutable QHash<QString, qsizetype> m_byLowerID;   // lower case id and its last dotted part
    mutable QHash<QString, qsizetype> m_byProgramName; // lower case
    mutable QMultiHash<QString, qsizetype> m_byExecutable; // base name and resolved path
};

} // namespace morvane
