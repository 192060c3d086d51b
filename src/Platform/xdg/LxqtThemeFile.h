#pragma once

#include "Platform/PanelStyleSignals.h"
#include "Platform/xdg/FileStamp.h"

#include <QList>
#include <QStringList>

#include <optional>

class QFileSystemWatcher;

namespace morvane {

// LXQt's theme, set in its lxqt.conf: its panel restyles itself at once when the file changes,
// and nothing else tells. LXQt writes the file anew and renames it over the old one, so its
// folder is watched as well as the file; other files there change nothing.
class LxqtThemeFile final : public PanelStyleSignals
{
    Q_OBJECT

public:
    // `files` in the order LXQt reads them, the user's own first; a file that does not exist
    // yet is watched for.
    explicit LxqtThemeFile(QStringList files, QObject *parent = nullptr);

    // lxqt.conf in each XDG config folder.
    static QStringList standardFiles();

private:
    void watch();
    void changed();
    QList<std::optional<FileStamp>> stamps() const;

    QStringList m_files;
    QFileSystemWatcher *m_watcher = nullptr;
    QList<std::optional<FileStamp>> m_stamps;
};

} // namespace morvane
