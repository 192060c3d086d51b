/*
 * Indexes the applications found in a list of folders, by default the standard applications
 * locations. refresh compares the modification time of each folder and subfolder with the stamps
 * from the last rebuild. rebuild rereads every desktop file and fills lookup maps from file ID,
 * window class, lowercased IDs, program names and executables to positions in the entry list.
 * Lookups return pointers into that list, which a rebuild clears.
 */
#include "Platform/xdg/DesktopEntryIndex.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace morvane {

namespace {

// Programs that start other programs: their name says nothing about which application runs.
const QSet<QString> &launchers()
{
    static const QSet<QString> names{
        QStringLiteral("env"),     QStringLiteral("sh"),       QStringLiteral("bash"),
        QStringLiteral("dash"),    QStringLiteral("zsh"),      QStringLiteral("flatpak"),
        QStringLiteral("snap"),    QStringLiteral("python"),   QStringLiteral("python3"),
        QStringLiteral("perl"),    QStringLiteral("java"),     QStringLiteral("gjs"),
        QStringLiteral("sudo"),    QStringLiteral("pkexec"),   QStringLiteral("xdg-open"),
        QStringLiteral("gtk-launch"), QStringLiteral("gio"),   QStringLiteral("kioclient5"),
        QStringLiteral("kioclient"), QStringLiteral("wine"),   QStringLiteral("steam"),
    };
    return names;
}

QString resolveProgram(const QString &program)
{
    if (program.isEmpty())
        return {};
    // A bare name is searched on PATH; the result is made canonical so symlinked paths meet the
    // same key, and is empty when no such file exists.
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

bool installed(const DesktopEntry &entry)
{
    if (entry.tryExec.isEmpty())
        return true;
    if (entry.tryExec.contains(QLatin1Char('/')))
        return QFileInfo(entry.tryExec).isExecutable();
    return !QStandardPaths::findExecutable(entry.tryExec).isEmpty();
}

// Keeps the first claimant of a key, unless a menu application comes after a hidden helper.
void claim(QHash<QString, qsizetype> &map, const QString &key, qsizetype index, const QList<DesktopEntry> &entries)
{
    if (key.isEmpty())
        return;
    const auto it = map.constFind(key);
    // A regular entry takes a key from a NoDisplay entry that claimed it first; between two
    // entries of the same kind, the earlier one keeps the key.
    if (it == map.constEnd() || (!entries.at(*it).app.regular && entries.at(index).app.regular))
        map.insert(key, index);
}

QStringList defaultFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

} // namespace

DesktopEntryIndex::DesktopEntryIndex()
    : DesktopEntryIndex(defaultFolders())
{
}

DesktopEntryIndex::DesktopEntryIndex(QStringList applicationFolders)
    : m_folders(std::move(applicationFolders))
{
}

void DesktopEntryIndex::refresh() const
{
    // Before the first rebuild there are no stamps, so the first call always rebuilds; after that,
    // any changed stamp triggers a full rebuild.
    bool changed = m_stamps.isEmpty();
    for (auto it = m_stamps.constBegin(); !changed && it != m_stamps.constEnd(); ++it)
        changed = QFileInfo(it.key()).lastModified() != it.value();
    if (changed)
        rebuild();
}

void DesktopEntryIndex::rebuild() const
{
    m_stamps.clear();
    m_entries.clear();
    m_byID.clear();
    m_byWMClass.clear();
    m_byLowerID.clear();
    m_byProgramName.clear();
    m_byExecutable.clear();

    QSet<QString> seen;
    for (const QString &folder : m_folders) {
        // Missing folders are watched too, so one created later is noticed.
        m_stamps.insert(folder, QFileInfo(folder).lastModified());
        const QDir root(folder);
        QDirIterator dirs(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (dirs.hasNext())
            m_stamps.insert(dirs.next(), dirs.fileInfo().lastModified());

        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(root.relativeFilePath(it.next()));
        // Sorting fixes the order of files within a folder, so which file wins a duplicate ID does
        // not depend on how the directory is iterated.
        files.sort();
        for (const QString &relative : files) {
            const QString id = desktopFileID(relative);
            // The first file for an ID wins, in folder order. A hidden, unreadable or uninstalled
            // entry still takes its ID and masks later files with the same ID.
            if (seen.contains(id))
                continue;
            seen.insert(id);
            auto entry = readDesktopEntry(root.filePath(relative), id);
            if (!entry || entry->hidden || !installed(*entry))
                continue;
            m_entries.append(*entry);
        }
    }

    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const DesktopEntry &e = m_entries.at(i);
        m_byID.insert(e.app.id, i);
        claim(m_byWMClass, e.startupWMClass.toLower(), i, m_entries);
        claim(m_byLowerID, e.app.id.toLower(), i, m_entries);
        // The last dot-separated part of an ID also counts: org.kde.dolphin claims dolphin as well
        // as the full lowercased ID.
        claim(m_byLowerID, e.app.id.section(QLatin1Char('.'), -1).toLower(), i, m_entries);
        const QString programName = QFileInfo(e.program).fileName();
        claim(m_byProgramName, programName.toLower(), i, m_entries);
        for (const QString &program : {e.program, e.tryExec}) {
            const QString name = QFileInfo(program).fileName();
            // Launcher names are skipped, so an entry running sh -c never claims the executable
            // sh.
            if (name.isEmpty() || launchers().contains(name))
                continue;
            // Keys are the bare name, the canonical path and its file name. One entry may be
            // stored more than once under a key, and forExecutable removes the repeats.
            m_byExecutable.insert(name, i);
            const QString resolved = resolveProgram(program);
            if (!resolved.isEmpty()) {
                m_byExecutable.insert(resolved, i);
                m_byExecutable.insert(QFileInfo(resolved).fileName(), i);
            }
        }
    }
}

const QList<DesktopEntry> &DesktopEntryIndex::entries() const
{
    return m_entries;
}

const DesktopEntry *DesktopEntryIndex::find(const QString &id) const
{
    const auto it = m_byID.constFind(id);
    return it == m_byID.constEnd() ? nullptr : &m_entries.at(*it);
}

const DesktopEntry *DesktopEntryIndex::forWindowClass(const QString &instance, const QString &windowClass) const
{
    // Within each map the class is tried before the instance, and the maps are searched as
    // StartupWMClass, then ID, then program name.
    const QString keys[] = {windowClass.toLower(), instance.toLower()};
    for (const QHash<QString, qsizetype> *map : {&m_byWMClass, &m_byLowerID, &m_byProgramName}) {
        for (const QString &key : keys) {
            if (key.isEmpty())
                continue;
            if (const auto it = map->constFind(key); it != map->constEnd())
                return &m_entries.at(*it);
        }
    }
    return nullptr;
}

QList<const DesktopEntry *> DesktopEntryIndex::forExecutable(const QString &executable) const
{
    // Looks up both the given path and its bare file name, then sorts and deduplicates the
    // indices, so each entry appears once, in index order.
    QList<qsizetype> indices = m_byExecutable.values(executable);
    indices += m_byExecutable.values(QFileInfo(executable).fileName());
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    QList<const DesktopEntry *> result;
    for (const qsizetype i : indices)
        result.append(&m_entries.at(i));
    return result;
}

QString DesktopEntryIndex::idForFile(const QString &file) const
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    for (const QString &folder : m_folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The trailing slash keeps a folder from matching a sibling whose name merely starts with
        // it.
        if (!root.isEmpty() && canonical.startsWith(root + QLatin1Char('/')))
            return desktopFileID(canonical.mid(root.size() + 1));
    }
    // A file outside every folder gets the ID of its file name alone.
    return desktopFileID(QFileInfo(file).fileName());
}

} // namespace morvane
