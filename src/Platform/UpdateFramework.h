#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace morvane {

// One update offered by the feed.
struct UpdateItem
{
    QString displayVersion;
    QString releaseNotes;
    QUrl downloadUrl;
    QByteArray sha256; // lower-case hex
    QByteArray signature; // raw Ed25519 signature over the package file
};

// What the user-interface delegate learns about the running check.
struct UpdateState
{
    bool userInitiated = false;
};

// Told by the update framework's own windows what they are about to do.
class UpdateUserDriverDelegate
{
public:
    virtual ~UpdateUserDriverDelegate() = default;

    // An update window of the framework's own is about to appear. One a scheduled check found
    // is not brought to the front by the framework: the delegate decides (a gentle reminder).
    virtual void willPresentUpdate(const UpdateItem &item, const UpdateState &state) = 0;
    // The user has answered the update window.
    virtual void didReceiveUserAttention(const UpdateItem &item) = 0;
    virtual void willEndUserSession() = 0;
};

// The update framework: a controller with its updater, its own storage for the automatic
// preferences and its own windows for the result of a check. Created not started.
class UpdateFramework : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~UpdateFramework() override = default;

    virtual void startUpdater() = 0;

    virtual bool canCheckForUpdates() const = 0;
    virtual std::optional<QDateTime> lastUpdateCheckDate() const = 0;

    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual bool automaticallyDownloadsUpdates() const = 0;
    virtual void setAutomaticallyDownloadsUpdates(bool on) = 0;

    // A check the user asked for; its result is shown in the framework's windows.
    virtual void checkForUpdates() = 0;

signals:
    void canCheckForUpdatesChanged();
    void lastUpdateCheckDateChanged();
};

// Makes a framework whose windows report to delegate.
using UpdateFrameworkFactory = std::function<std::unique_ptr<UpdateFramework>(UpdateUserDriverDelegate &delegate)>;

} // namespace morvane
