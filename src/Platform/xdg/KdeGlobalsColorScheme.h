#pragma once

#include "Platform/ColorSchemePreference.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QFileSystemWatcher;
struct stat;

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
    // What tells one version of the file from the next, as Plasma renames a new one over it.
    struct Stamp
    {
        qint64 device = 0;
        qint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        qint64 statusChanged = 0; // nanoseconds
        bool operator==(const Stamp &) const = default;
    };

    static Stamp stampOf(const struct ::stat &info);
    void onFolderChanged();
    void read();
    std::optional<QByteArray> readFile();

    QString m_file;
    QFileSystemWatcher *m_watcher = nullptr;
    std::optional<Stamp> m_stamp; // of the file last read, none while there was none
    Scheme m_scheme = Scheme::noPreference;
};

} // namespace morvane
