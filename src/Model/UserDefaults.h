#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <QSet>

#include <optional>

namespace morvane {

// The user's settings and statistics: one INI file, $XDG_CONFIG_HOME/Morvane/Morvane.conf
// (organisation "Morvane", application "Morvane"). JSON values are kept as UTF-8 text so
// the file stays readable.
class UserDefaults : public QSettings
{
public:
    // The standard settings file of the current user.
    UserDefaults();
    // A settings file at an explicit path (tests, tools).
    explicit UserDefaults(const QString &iniFilePath);

    // The process-wide instance on the standard settings file.
    static UserDefaults &standard();

    // Text stored under key as UTF-8 bytes; none when the key is absent or holds no text.
    std::optional<QByteArray> data(const QString &key) const;
    // Stores the bytes as text and writes the file at once: the program may be ended at
    // logout before an event-loop turn would have written it.
    void setData(const QString &key, const QByteArray &utf8);

    // Keeps value under a name of base that no earlier copy holds (see SetAsideNames), drops
    // the oldest copies beyond the bound and writes the file; returns the name used.
    QString setAside(const QString &base, const QVariant &value);

    // Writes the file now. When it cannot be written the values stay in memory (and go out with
    // the next write that succeeds); each cause of failure is logged once.
    void sync();

private:
    // Why the file could not be written, as far as the file system tells.
    QString writeFailureCause() const;

    QSet<QString> m_reportedFailures;
};

} // namespace morvane
