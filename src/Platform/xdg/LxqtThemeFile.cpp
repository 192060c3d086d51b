#include "Platform/xdg/LxqtThemeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>

namespace morvane {

LxqtThemeFile::LxqtThemeFile(QStringList files, QObject *parent)
    : PanelStyleSignals(parent)
    , m_files(std::move(files))
    , m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &LxqtThemeFile::changed);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &LxqtThemeFile::changed);
    watch();
    m_stamps = stamps();
}

QStringList LxqtThemeFile::standardFiles()
{
    QStringList files;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << folder + QStringLiteral("/lxqt/lxqt.conf");
    return files;
}

void LxqtThemeFile::watch()
{
    // The file too, for a write in place, which its folder does not tell of. Again after each
    // change: a file renamed over is another file.
    for (const QString &file : std::as_const(m_files)) {
        if (m_watcher->files().contains(file))
            m_watcher->removePath(file);
        if (QFileInfo::exists(file))
            m_watcher->addPath(file);
    }
    // A missing folder is watched for from the nearest one that exists, until it is there.
    QStringList folders;
    for (const QString &file : std::as_const(m_files)) {
        QDir folder = QFileInfo(file).absoluteDir();
        while (!folder.exists() && !folder.isRoot())
            folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
        if (!folders.contains(folder.absolutePath()))
            folders << folder.absolutePath();
    }
    for (const QString &watched : m_watcher->directories()) {
        if (!folders.removeOne(watched))
            m_watcher->removePath(watched);
    }
    if (!folders.isEmpty())
        m_watcher->addPaths(folders);
}

void LxqtThemeFile::changed()
{
    watch();
    QList<std::optional<FileStamp>> now = stamps();
    if (now == m_stamps)
        return;
    m_stamps = std::move(now);
    emit panelMayHaveRestyled();
}

QList<std::optional<FileStamp>> LxqtThemeFile::stamps() const
{
    QList<std::optional<FileStamp>> out;
    for (const QString &file : m_files)
        out << FileStamp::ofFile(file);
    return out;
}

} // namespace morvane
