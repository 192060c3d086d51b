#pragma once

#include "Platform/UpdateFramework.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QCryptographicHash;
class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QSettings;

namespace morvane {

class Clock;

// The framework's own windows: what a check found, and the handover of a verified package.
class UpdateUserDriver
{
public:
    // What the update window offers. Without a key to check packages with, it only points
    // at the website.
    enum class Offer { visitWebsite, download, installDownloaded };
    // install goes ahead with the offer (for visitWebsite: opens the website).
    enum class Choice { install, later };

    virtual ~UpdateUserDriver() = default;

    virtual void showUpToDate(const QString &installedVersion) = 0;
    virtual void showError(const QString &message) = 0;
    // Offers the update; reply is called once with the user's answer. bringToFront is false
    // when the delegate brings the window up itself.
    virtual void showUpdate(const UpdateItem &item, Offer offer, bool bringToFront,
                            std::function<void(Choice)> reply) = 0;
    virtual void showDownloadProgress(qint64 received, qint64 total) = 0;
    // Hands the verified package to the desktop, whose installer asks the user again.
    virtual void openPackage(const QString &filePath) = 0;
    virtual void openWebsite(const QUrl &url) = 0;
    // Closes whatever window of this session is still open.
    virtual void dismiss() = 0;
};

struct FeedUpdaterOptions
{
    QString installedVersion;
    QUrl defaultFeedUrl;
    // Where downloaded packages are kept until installed.
    QString cacheDirectory;
    // Where an update is fetched by hand while no key to check packages is set.
    QUrl websiteUrl;
};

// Reads a JSON feed over https, checks once a day while automatic checks are on, downloads
// the offered .deb or .rpm package into the cache and hands it to the desktop only when its
// SHA-256 matches the feed and its Ed25519 signature matches the public key in
// "updates.publicKey". Without that key an update is only announced. It never runs what it
// downloaded. Preferences live in storage under "updates.*".
class FeedUpdater final : public UpdateFramework
{
    Q_OBJECT

public:
    FeedUpdater(QSettings &storage, const Clock &clock, std::unique_ptr<UpdateUserDriver> driver,
                UpdateUserDriverDelegate &delegate, FeedUpdaterOptions options, QObject *parent = nullptr);
    ~FeedUpdater() override;

    void startUpdater() override;
    bool canCheckForUpdates() const override;
    std::optional<QDateTime> lastUpdateCheckDate() const override;
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool on) override;
    bool automaticallyDownloadsUpdates() const override;
    void setAutomaticallyDownloadsUpdates(bool on) override;
    void checkForUpdates() override;

    // A scheduled check, as the daily timer runs it.
    void checkInBackground();
    // When the next scheduled check is due; none while automatic checks are off.
    std::optional<QDateTime> nextScheduledCheck() const;
    QUrl feedUrl() const;

    static constexpr int checkIntervalSeconds = 24 * 60 * 60;
    // A first check waits this long after start-up, so it does not compete with it.
    static constexpr int startDelaySeconds = 60;

private:
    void check(bool userInitiated);
    void finishCheck(QNetworkReply *reply, bool userInitiated);
    void present(const UpdateItem &item, bool userInitiated, UpdateUserDriver::Offer offer);
    void answer(const UpdateItem &item, UpdateUserDriver::Offer offer, UpdateUserDriver::Choice choice);
    void download(const UpdateItem &item, bool showProgress, std::function<void(bool ok, const QString &error)> done);
    void finishDownload(QNetworkReply *reply);
    // Stops a transfer and deletes its partial file; the program is quitting.
    void abandonDownload();
    std::optional<QByteArray> publicKey() const;
    void endSession();
    void failSession(bool userInitiated, const QString &message);
    void setBusy(bool busy);
    void scheduleNextCheck();
    QString packagePath(const UpdateItem &item) const;

    QSettings &m_storage;
    const Clock &m_clock;
    std::unique_ptr<UpdateUserDriver> m_driver;
    UpdateUserDriverDelegate &m_delegate;
    FeedUpdaterOptions m_options;
    QNetworkAccessManager *m_network = nullptr;
    QTimer m_schedule;
    bool m_started = false;
    QDateTime m_startedAt;
    std::optional<QDateTime> m_lastAttempt;
    bool m_busy = false;
    bool m_inSession = false;

    struct Download;
    std::unique_ptr<Download> m_download;
};

} // namespace morvane
