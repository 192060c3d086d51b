#pragma once

#include "Platform/UpdateFramework.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <optional>

namespace morvane {

class Shell;

// The program's face of the update framework: starts it, mirrors whether a check can start
// and when the last one ran, passes the automatic preferences through and learns from the
// framework's windows which version is being offered. Main thread only.
class Updater final : public QObject, private UpdateUserDriverDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)
    // Null until the first check, else a date.
    Q_PROPERTY(QVariant lastCheck READ lastCheckValue NOTIFY lastCheckChanged)
    // Empty while no update is being offered.
    Q_PROPERTY(QString pendingVersion READ pendingVersionText NOTIFY pendingVersionChanged)
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks
                   NOTIFY automaticallyChecksChanged)
    Q_PROPERTY(bool automaticallyDownloads READ automaticallyDownloads WRITE setAutomaticallyDownloads
                   NOTIFY automaticallyDownloadsChanged)

public:
    // `shell` brings the popover down before a check's window appears and the program to the
    // front. factory may be empty: then no check is ever possible (views' tests drive the
    // state by hand).
    explicit Updater(Shell &shell, const UpdateFrameworkFactory &factory = {}, QObject *parent = nullptr);
    ~Updater() override;

    // The program's updater, as the composition root registered it.
    static Updater &shared();

    // Called once at start-up.
    void start();
    // Closes the popover, activates the application and starts a check the user asked for;
    // nothing while no check is possible.
    Q_INVOKABLE void checkNow();

    // The update feed's address; the setting "updates.feedURL" overrides the built-in one.
    static QUrl defaultFeedUrl();
    // The version this build compares offered updates with.
    static QString installedVersion();
    // The update server's host name, for texts that say whom a check asks.
    static QString serverHost();

    bool canCheck() const { return m_canCheck; }
    std::optional<QDateTime> lastCheck() const { return m_lastCheck; }
    std::optional<QString> pendingVersion() const { return m_pendingVersion; }

    // The framework's reports; public so views' tests can stand in for it.
    void setCanCheck(bool value);
    void setPendingVersion(std::optional<QString> value);

    bool automaticallyChecks() const;
    void setAutomaticallyChecks(bool on);
    bool automaticallyDownloads() const;
    void setAutomaticallyDownloads(bool on);

signals:
    // Each is emitted at every assignment, changed or not.
    void canCheckChanged();
    void lastCheckChanged();
    void pendingVersionChanged();
    void automaticallyChecksChanged();
    void automaticallyDownloadsChanged();
    // A user-initiated check is starting.
    void checkRequested();

private:
    QVariant lastCheckValue() const;
    QString pendingVersionText() const { return m_pendingVersion.value_or(QString()); }

    void setLastCheck(std::optional<QDateTime> value);

    void willPresentUpdate(const UpdateItem &item, const UpdateState &state) override;
    void didReceiveUserAttention(const UpdateItem &item) override;
    void willEndUserSession() override;

    Shell &m_shell;
    bool m_canCheck = false;
    std::optional<QDateTime> m_lastCheck;
    std::optional<QString> m_pendingVersion;
    std::unique_ptr<UpdateFramework> m_controller;
    bool m_started = false;
};

} // namespace morvane
