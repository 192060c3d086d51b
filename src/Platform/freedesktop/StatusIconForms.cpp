#include "Platform/freedesktop/StatusIconForms.h"

#include "Platform/freedesktop/StatusNotifierItem.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>

namespace morvane {

namespace {

// The folder itself, or the nearest one above it that exists: there it would be created.
QString nearestFolder(QString path)
{
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return {};
        path = parent;
    }
    return path;
}

} // namespace

StatusIconForms::StatusIconForms(QString iconThemePath, QObject *parent)
    : QObject(parent)
    , m_iconThemePath(std::move(iconThemePath))
{
}

StatusIconForm StatusIconForms::of(const StatusHostHabits &host, const QString &name)
{
    if (host != m_host) {
        m_host = host;
        m_forms.clear();
    }
    if (const auto known = m_forms.constFind(name); known != m_forms.cend())
        return *known;
    if (!m_folders && !m_iconThemePath.isEmpty())
        watchFolders();
    return *m_forms.insert(name, StatusIconForm::choose(host, name, m_iconThemePath));
}

QStringList StatusIconForms::foldersRead() const
{
    // The program's own status icons, and the scalable hicolor icons of every data folder with
    // their contexts; one not there yet is watched for where it would appear.
    const QString ownIcon = StatusNotifierItem::themeIconFile(m_iconThemePath, QStringLiteral("any"));
    QStringList folders{nearestFolder(QFileInfo(ownIcon).path())};
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString scalable = data + QStringLiteral("/icons/hicolor/scalable");
        folders << nearestFolder(scalable);
        const QDir contexts(scalable);
        for (const QString &context : contexts.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << contexts.filePath(context);
    }
    folders.removeAll(QString());
    folders.removeDuplicates();
    return folders;
}

void StatusIconForms::watchFolders()
{
    if (!m_folders) {
        m_folders = new QFileSystemWatcher(this);
        connect(m_folders, &QFileSystemWatcher::directoryChanged, this, [this] {
            m_forms.clear();
            watchFolders(); // a folder may have come or gone
            emit foldersChanged();
        });
    }
    // Until the watches cover what is there: a folder made inside a new one before its watch
    // was in place told no one.
    for (;;) {
        const QStringList folders = foldersRead();
        QStringList gone = m_folders->directories();
        gone.removeIf([&](const QString &folder) { return folders.contains(folder); });
        if (!gone.isEmpty())
            m_folders->removePaths(gone);
        const QStringList watched = m_folders->directories();
        QStringList added = folders;
        added.removeIf([&](const QString &folder) { return watched.contains(folder); });
        // Done, or what is left cannot be watched.
        if (added.isEmpty() || m_folders->addPaths(added).size() == added.size())
            return;
    }
}

} // namespace morvane
