#pragma once

#include "Platform/freedesktop/StatusIconForm.h"

#include <QHash>
#include <QObject>

class QFileSystemWatcher;

namespace morvane {

// The form of each theme icon name for the panel of the moment, decided once: deciding looks up
// files, and the wiggling icon changes its name four times a second. Decided again for a panel
// of other habits, and when an icon folder the decision read changes (an install or uninstall
// while the program runs).
class StatusIconForms final : public QObject
{
    Q_OBJECT

public:
    // For theme icons installed under `iconThemePath` (empty from the build tree).
    explicit StatusIconForms(QString iconThemePath, QObject *parent = nullptr);

    StatusIconForm of(const StatusHostHabits &host, const QString &name);

signals:
    // A form given before may be another now.
    void foldersChanged();

private:
    QStringList foldersRead() const;
    void watchFolders();

    QString m_iconThemePath;
    StatusHostHabits m_host;
    QHash<QString, StatusIconForm> m_forms;
    QFileSystemWatcher *m_folders = nullptr;
};

} // namespace morvane
