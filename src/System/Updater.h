#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace morvane {

// The program's side of update checks. It starts with no check possible and nothing pending;
// the update framework behind it fills these in.
class Updater final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)
    // Empty while no newer version is known.
    Q_PROPERTY(QString pendingVersion READ pendingVersionText NOTIFY pendingVersionChanged)

public:
    static Updater &shared();
    explicit Updater(QObject *parent = nullptr);

    bool canCheck() const { return m_canCheck; }
    std::optional<QString> pendingVersion() const { return m_pendingVersion; }
    // Asks the update server now; nothing while no check is possible.
    Q_INVOKABLE void checkNow();

    // The update server's host name, for texts that say whom a check asks.
    static QString serverHost();

    void setCanCheck(bool canCheck);
    void setPendingVersion(std::optional<QString> version);

signals:
    void canCheckChanged();
    void pendingVersionChanged();
    void checkRequested();

private:
    QString pendingVersionText() const { return m_pendingVersion.value_or(QString()); }

    bool m_canCheck = false;
    std::optional<QString> m_pendingVersion;
};

} // namespace morvane
