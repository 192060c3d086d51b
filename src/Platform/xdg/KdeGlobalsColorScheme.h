#pragma once

#include "Platform/ColorSchemePreference.h"
#include "Platform/xdg/FileStamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QFileSystemWatcher;

namespace morvane {

// Plasma's own light or dark colours, from its settings file kdeglobals: the window background
// of the colour scheme, else the scheme's name; followed as Plasma rewrites the file. Plasma
// tells the portal, when one runs, from the same file.
class KdeGlobalsColorScheme final : public ColorSchemePreference
{
    Q_OBJECT

public:
    // `file` is $XDG_CONFIG_HOME/kdeglobals on a real system.
    explicit KdeGlobalsColorScheme(QString file, QObject *parent = nullptr);

    Scheme scheme() const override { return m_scheme; }

    // The scheme a kdeglobals file's text states.
    static Scheme fromText(const QByteArray &text);

private:
    void onFolderChanged();
    void read();
    std::optional<QByteArray> readFile();

    QString m_file;
    QFileSystemWatcher *m_watcher = nullptr;
    std::optional<FileStamp> m_stamp; // of the file last read, none while there was none
    Scheme m_scheme = Scheme::noPreference;
};

} // namespace morvane
