/*
 * Fetches a JSON update feed over https, either on a one-shot timer or on request, and compares
 * the offered version with the installed one. It then announces the update, offers to download it,
 * or downloads it quietly when automatic downloads are on. check sends the feed request and
 * finishCheck decides the offer; present opens the driver's window, answer acts on the user's
 * choice, and that choice may lead through download to finishDownload. A package reaches the
 * driver only after its SHA-256 and its signature against the stored public key both match. m_busy
 * keeps transfers from overlapping, setBusy re-arms the schedule whenever work ends, and
 * m_inSession pairs each presented window with one endSession.
 */
#include "System/FeedUpdater.h"

#include "Core/Clock.h"
#include "System/PackageSignature.h"
#include "System/UpdateFeed.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

namespace morvane {

namespace {

Q_LOGGING_CATEGORY(lcUpdates, "app.morvane.Morvane.updates")

const QString automaticChecksKey = QStringLiteral("updates.automaticallyChecks");
const QString automaticDownloadsKey = QStringLiteral("updates.automaticallyDownloads");
const QString feedUrlKey = QStringLiteral("updates.feedURL");
// lastCheck holds the time of the last completed fetch, written by finishCheck as a UTC ISO 8601
// string with milliseconds and read back by lastUpdateCheckDate.
const QString lastCheckKey = QStringLiteral("updates.lastCheck");
const QString publicKeyKey = QStringLiteral("updates.publicKey");

// 1 << 20 = 1,048,576 bytes: check aborts a feed transfer that grows past this, and finishCheck
// reads no more than this.
constexpr qint64 feedLimit = 1 << 20;
// 2 << 30 = 2,147,483,648 bytes (2 GiB), measured as the .part file's size plus the incoming
// chunk.
constexpr qint64 packageLimit = qint64(2) << 30;
// Qt's transfer timeout: a request is aborted after 60 seconds in which no data moves.
constexpr int transferTimeoutMs = 60'000;
// After a check that could not even start, wait this long before the schedule tries again.
constexpr int retrySeconds = 60 * 60;

// UserVerifiedRedirectPolicy makes Qt hold each redirect until redirectAllowed is emitted, so
// every request built here relies on guardRedirects. The user agent carries the installed version,
// as "Morvane/" followed by it.
QNetworkRequest requestFor(const QUrl &url, const QString &version)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Morvane/") + version);
    request.setTransferTimeout(transferTimeoutMs);
    return request;
}

// Follows a redirect only where the first address could have pointed itself.
void guardRedirects(QNetworkReply *reply)
{
    // The reply is the connection context, so the handler goes away with the reply. A refused
    // target aborts the reply, which then finishes with an error through the caller's normal
    // finished handler.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (isAllowedUpdateUrl(target))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
}

// The file name the package is kept under: the download's own name, reduced to safe
// characters, always ending in the package type the feed was accepted for.
QString packageFileName(const QUrl &url)
{
    // The suffix is cut off before cleaning and added back afterwards, so it survives unchanged.
    // For example, "Morvane 2.1" plus the suffix ".deb" becomes "Morvane_2.1.deb".
    const QString suffix = packageSuffix(url);
    QString name = url.fileName().chopped(suffix.size());
    for (QChar &c : name) {
        const bool safe = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
            || c == QLatin1Char('_') || c == QLatin1Char('+');
        if (!safe)
            c = QLatin1Char('_');
    }
    // Leading dots are dropped so the package cannot become a hidden file; ".hidden.deb" is stored
    // as "hidden.deb".
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // An empty name falls back to a fixed one. The stem is capped at 200 characters before the
    // suffix is added.
    return (name.isEmpty() ? QStringLiteral("morvane-update") : name.left(200)) + suffix;
}

// A missing or unreadable file counts as a mismatch. toHex gives lowercase hex, so the feed's
// sha256 must be lowercase to match.
bool fileHasHash(const QString &path, const QByteArray &sha256)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) && hash.result().toHex() == sha256;
}

// Both checks the feed asks for: its checksum and the signature made with our key.
bool packageIsTrusted(const QString &path, const UpdateItem &item, const QByteArray &publicKey)
{
    // Short-circuits: the signature is checked only once the checksum matches.
    return fileHasHash(path, item.sha256) && PackageSignature::verifyFile(path, item.signature, publicKey);
}

// Returns the template with %1 still open; each caller fills in its own reason.
QString storeErrorText()
{
    //: Shown when the update package could not be stored; %1 is the system's reason.
    return QCoreApplication::translate("Updates", "Das Update konnte nicht gespeichert werden: %1");
}

} // namespace

// State of the one package transfer. reply is a QPointer, so it reads null once Qt deletes the
// reply. hash is fed the same chunks written to file, so the digest is ready without reading the
// file again. tooLarge marks an abort caused by packageLimit, and done reports the result exactly
// once.
struct FeedUpdater::Download
{
    QPointer<QNetworkReply> reply;
    QFile file;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    UpdateItem item;
    QByteArray publicKey;
    QString target;
    bool tooLarge = false;
    std::function<void(bool, const QString &)> done;
};

FeedUpdater::FeedUpdater(QSettings &storage, const Clock &clock, std::unique_ptr<UpdateUserDriver> driver,
                         UpdateUserDriverDelegate &delegate, FeedUpdaterOptions options, QObject *parent)
    : UpdateFramework(parent)
    , m_storage(storage)
    , m_clock(clock)
    , m_driver(std::move(driver))
    , m_delegate(delegate)
    , m_options(std::move(options))
{
    // Single-shot: scheduleNextCheck computes a fresh delay each time it starts the timer. A very
    // coarse timer is accurate only to about a second, which is enough for day-long waits.
    m_schedule.setSingleShot(true);
    m_schedule.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_schedule, &QTimer::timeout, this, &FeedUpdater::checkInBackground);
    // The program's updater lives until the process ends, so the quit path cleans up here.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &FeedUpdater::abandonDownload);
}

FeedUpdater::~FeedUpdater()
{
    // Abandoning first removes the partial file and cuts the download's handlers before the
    // manager and its replies are deleted.
    abandonDownload();
    // Transfers cut short at quit must not call back into a half-destroyed updater.
    if (m_network) {
        // Replies are children of the manager. Deleting it aborts them, which would emit finished
        // into handlers whose context is this updater.
        for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>())
            disconnect(reply, nullptr, this, nullptr);
        delete m_network;
    }
}

void FeedUpdater::abandonDownload()
{
    if (!m_download)
        return;
    // m_download is emptied before the abort. Together with the disconnect, this keeps the
    // finished signal of the abort from reaching finishDownload.
    const std::unique_ptr<Download> d = std::move(m_download);
    if (d->reply) {
        disconnect(d->reply, nullptr, this, nullptr);
        d->reply->abort();
        d->reply->deleteLater();
    }
    // Deletes the .part file; the QFile is closed when d is destroyed.
    d->file.remove();
}

std::optional<QByteArray> FeedUpdater::publicKey() const
{
    // The key is read on every use, so a changed setting applies from the next check or download.
    // A blank value quietly means no key, while a value that does not decode is logged and also
    // yields none.
    const QString stored = m_storage.value(publicKeyKey).toString();
    if (stored.trimmed().isEmpty())
        return std::nullopt;
    const auto key = PackageSignature::decodePublicKey(stored);
    if (!key)
        qCWarning(lcUpdates) << "ignoring updates.publicKey: not a base64 Ed25519 public key";
    return key;
}

void FeedUpdater::startUpdater()
{
    // Runs once; m_startedAt anchors the start-up delay in nextScheduledCheck.
    if (m_started)
        return;
    m_started = true;
    m_startedAt = m_clock.now();
    emit canCheckForUpdatesChanged();
    scheduleNextCheck();
}

bool FeedUpdater::canCheckForUpdates() const
{
    return m_started && !m_busy;
}

std::optional<QDateTime> FeedUpdater::lastUpdateCheckDate() const
{
    // A missing or unparseable value reads as never checked.
    const QDateTime date = QDateTime::fromString(m_storage.value(lastCheckKey).toString(), Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool FeedUpdater::automaticallyChecksForUpdates() const
{
    // Automatic checks default to on; automatic downloads (at the getter below) default to off.
    return m_storage.value(automaticChecksKey, true).toBool();
}

void FeedUpdater::setAutomaticallyChecksForUpdates(bool on)
{
    m_storage.setValue(automaticChecksKey, on);
    // Rescheduling starts the timer when checks are turned on and stops it when they are turned
    // off, because nextScheduledCheck then returns nothing.
    m_storage.sync();
    scheduleNextCheck();
}

bool FeedUpdater::automaticallyDownloadsUpdates() const
{
    return m_storage.value(automaticDownloadsKey, false).toBool();
}

void FeedUpdater::setAutomaticallyDownloadsUpdates(bool on)
{
    m_storage.setValue(automaticDownloadsKey, on);
    m_storage.sync();
}

QUrl FeedUpdater::feedUrl() const
{
    const QString stored = m_storage.value(feedUrlKey).toString().trimmed();
    return stored.isEmpty() ? m_options.defaultFeedUrl : QUrl(stored, QUrl::StrictMode);
}

void FeedUpdater::checkForUpdates()
{
    check(true);
}

void FeedUpdater::checkInBackground()
{
    check(false);
}

std::optional<QDateTime> FeedUpdater::nextScheduledCheck() const
{
    if (!m_started || !automaticallyChecksForUpdates())
        return std::nullopt;
    const QDateTime now = m_clock.now();
    // With no recorded check, the check is due at once, subject to the limits below. Example: the
    // last check was yesterday at 10:00, start-up was today at 12:00:00, and now is 12:00:30. Then
    // due = max(today 10:00, 12:01:00) = 12:01:00.
    QDateTime due = now;
    if (const auto last = lastUpdateCheckDate())
        due = std::min(*last, now).addSecs(checkIntervalSeconds); // a date set ahead of the clock waits no longer than a day
    // m_lastAttempt is set on every attempt, so after a check that never reached the network, the
    // next one comes at least an hour later.
    if (m_lastAttempt)
        due = std::max(due, m_lastAttempt->addSecs(retrySeconds));
    return std::max(due, m_startedAt.addSecs(startDelaySeconds));
}

void FeedUpdater::scheduleNextCheck()
{
    m_schedule.stop();
    const auto next = nextScheduledCheck();
    // While busy the timer stays off; setBusy(false) calls back here when the work ends.
    if (!next || m_busy)
        return;
    // A time already past gives 0, so the check fires on the next timer pass. The wait is capped
    // at one day, after which the due time is recomputed.
    const qint64 ms = std::clamp<qint64>(m_clock.now().msecsTo(*next), 0, qint64(checkIntervalSeconds) * 1000);
    m_schedule.start(std::chrono::milliseconds(ms));
}

void FeedUpdater::setBusy(bool busy)
{
    m_busy = busy;
    // Every change is signalled because canCheckForUpdates depends on m_busy.
    emit canCheckForUpdatesChanged();
    if (!busy)
        scheduleNextCheck();
}

void FeedUpdater::check(bool userInitiated)
{
    // A request made before startUpdater, or during a transfer, is dropped; this includes a user's
    // request.
    if (!canCheckForUpdates())
        return;
    // A new check replaces an update window still waiting for an answer.
    endSession();
    // Recorded before any failure, so the hour-long retry spacing also applies to a refused
    // address.
    m_lastAttempt = m_clock.now();
    const QUrl url = feedUrl();
    if (!isAllowedUpdateUrl(url)) {
        qCWarning(lcUpdates) << "refusing the update feed address" << url.toDisplayString() << "(https only)";
        //: Shown when the configured update address is not https; %1 is the address.
        failSession(userInitiated, QCoreApplication::translate("Updates", "Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.")
                                       .arg(url.toDisplayString()));
        // A refused address writes no lastCheck, so only the retry spacing delays the next
        // attempt.
        scheduleNextCheck();
        return;
    }
    // Created on first use and owned by this updater; download does the same.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    setBusy(true);
    QNetworkReply *reply = m_network->get(requestFor(url, m_options.installedVersion));
    guardRedirects(reply);
    // The reply aborts itself once more than feedLimit bytes have arrived; finishCheck then sees
    // the abort as an error.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > feedLimit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, userInitiated] { finishCheck(reply, userInitiated); });
}

void FeedUpdater::finishCheck(QNetworkReply *reply, bool userInitiated)
{
    // deleteLater, because this runs inside the reply's own finished signal.
    reply->deleteLater();
    // The check time is stored for failed fetches too, so a failing feed is retried a day later
    // rather than at once.
    m_storage.setValue(lastCheckKey, m_clock.now().toUTC().toString(Qt::ISODateWithMs));
    m_storage.sync();
    emit lastUpdateCheckDateChanged();

    if (reply->error() != QNetworkReply::NoError) {
        qCInfo(lcUpdates) << "update check failed:" << reply->errorString();
        setBusy(false);
        //: Shown when the update feed could not be fetched; %1 is the network's reason.
        failSession(userInitiated, QCoreApplication::translate("Updates", "Die Suche nach Updates ist fehlgeschlagen: %1").arg(reply->errorString()));
        return;
    }
    QString why;
    // The parser receives the address after any redirects, not the configured one.
    const auto item = parseUpdateFeed(reply->read(feedLimit), reply->url(), &why);
    // Busy is cleared before any window or background download starts; download sets it again for
    // its own transfer.
    setBusy(false);
    if (!item) {
        qCWarning(lcUpdates) << "update feed refused:" << why;
        //: Shown when the update feed is malformed or names an unsafe download.
        failSession(userInitiated, QCoreApplication::translate("Updates", "Die Update-Informationen sind ungültig."));
        return;
    }
    // An installed version that does not parse counts as 0, so any valid feed version is newer.
    const QList<quint32> installed = parseVersion(m_options.installedVersion).value_or(QList<quint32>{0});
    // Equal or older (a result of 0 or less) ends here, and only a user's check says so.
    // displayVersion must parse, because its optional is dereferenced unchecked.
    if (compareVersions(*parseVersion(item->displayVersion), installed) <= 0) {
        if (userInitiated)
            m_driver->showUpToDate(m_options.installedVersion);
        return;
    }
    // Nothing to check a package with: say that it exists, fetch nothing.
    if (!publicKey()) {
        present(*item, userInitiated, UpdateUserDriver::Offer::visitWebsite);
        return;
    }
    // Only scheduled checks download in the background. The item is copied because the optional
    // returned by parseUpdateFeed ends with this function.
    if (!userInitiated && automaticallyDownloadsUpdates()) {
        const UpdateItem found = *item;
        // Scheduled work shows no window until there is something to install.
        download(found, false, [this, found](bool ok, const QString &error) {
            if (ok)
                present(found, false, UpdateUserDriver::Offer::installDownloaded);
            else
                qCInfo(lcUpdates) << "background download failed:" << error;
        });
        return;
    }
    present(*item, userInitiated, UpdateUserDriver::Offer::download);
}

void FeedUpdater::present(const UpdateItem &item, bool userInitiated, UpdateUserDriver::Offer offer)
{
    // Set before showing, so answer accepts the reply only until endSession clears it.
    m_inSession = true;
    m_delegate.willPresentUpdate(item, UpdateState{userInitiated});
    // The driver may call back after the updater is gone; the QPointer turns such a call into
    // nothing.
    QPointer<FeedUpdater> self(this);
    // The window of a check the user asked for comes to the front; the delegate decides for
    // a scheduled find.
    m_driver->showUpdate(item, offer, userInitiated, [self, item, offer](UpdateUserDriver::Choice choice) {
        if (self)
            self->answer(item, offer, choice);
    });
}

void FeedUpdater::answer(const UpdateItem &item, UpdateUserDriver::Offer offer, UpdateUserDriver::Choice choice)
{
    // The reply from a window that a newer check or an earlier answer already ended is ignored.
    if (!m_inSession)
        return;
    m_delegate.didReceiveUserAttention(item);
    if (choice == UpdateUserDriver::Choice::later) {
        endSession();
        return;
    }
    if (offer == UpdateUserDriver::Offer::visitWebsite) {
        m_driver->openWebsite(m_options.websiteUrl);
        endSession();
        return;
    }
    const QString path = packagePath(item);
    const auto key = publicKey();
    // A package downloaded in the background is checked again on disk before it is opened. If it
    // is missing or changed, it is downloaded again below.
    if (offer == UpdateUserDriver::Offer::installDownloaded && key && packageIsTrusted(path, item, *key)) {
        m_driver->openPackage(path);
        endSession();
        return;
    }
    // Downloads with progress shown; success opens the package, failure shows the message, and
    // either way the session ends.
    download(item, true, [this, path](bool ok, const QString &error) {
        if (ok)
            m_driver->openPackage(path);
        else
            m_driver->showError(error);
        endSession();
    });
}

QString FeedUpdater::packagePath(const UpdateItem &item) const
{
    return QDir(m_options.cacheDirectory).filePath(packageFileName(item.downloadUrl));
}

void FeedUpdater::download(const UpdateItem &item, bool showProgress, std::function<void(bool, const QString &)> done)
{
    // The key is re-read here, so a key removed since the check stops the download with an
    // explanation.
    const auto key = publicKey();
    if (!key) {
        //: Shown when an update would be installed but no key to check it is set up.
        done(false, QCoreApplication::translate("Updates", "Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website."));
        return;
    }
    const QString target = packagePath(item);
    // A package verified earlier need not travel again.
    if (packageIsTrusted(target, item, *key)) {
        done(true, QString());
        return;
    }
    const QString storeError = storeErrorText();
    if (!QDir().mkpath(m_options.cacheDirectory)) {
        done(false, storeError.arg(m_options.cacheDirectory));
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);

    // Only one Download exists at a time; callers reach this point only when not busy.
    m_download = std::make_unique<Download>();
    Download &d = *m_download;
    d.item = item;
    d.publicKey = *key;
    d.target = target;
    d.done = std::move(done);
    // Data goes to target plus ".part"; finishDownload renames it to target only after every check
    // passes.
    d.file.setFileName(target + QStringLiteral(".part"));
    if (!d.file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString error = storeError.arg(d.file.errorString());
        // done is moved out first because reset destroys the Download that holds it.
        auto finish = std::move(d.done);
        m_download.reset();
        finish(false, error);
        return;
    }
    setBusy(true);
    QNetworkReply *reply = m_network->get(requestFor(item.downloadUrl, m_options.installedVersion));
    d.reply = reply;
    guardRedirects(reply);
    // Each chunk is measured against packageLimit before it is written. At 2 GiB already written,
    // any further chunk aborts the transfer and sets tooLarge.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        Download &d = *m_download;
        const QByteArray chunk = reply->readAll();
        if (d.file.size() + chunk.size() > packageLimit) {
            d.tooLarge = true;
            reply->abort();
            return;
        }
        d.hash.addData(chunk);
        d.file.write(chunk);
    });
    if (showProgress) {
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64 total) { m_driver->showDownloadProgress(received, total); });
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finishDownload(reply); });
}

void FeedUpdater::finishDownload(QNetworkReply *reply)
{
    reply->deleteLater();
    std::unique_ptr<Download> d = std::move(m_download);
    d->hash.addData(reply->readAll());
    // Flushing and reading the file's error state bring a failed write from readyRead to light
    // here.
    const bool written = d->file.flush() && d->file.error() == QFileDevice::NoError;
    d->file.close();
    setBusy(false);

    QString error;
    // The checks run in this order: transfer, storage, checksum, signature. The first failure sets
    // the message.
    if (reply->error() != QNetworkReply::NoError || d->tooLarge) {
        //: Shown when the update package could not be downloaded; %1 is the network's reason.
        error = QCoreApplication::translate("Updates", "Das Update konnte nicht geladen werden: %1").arg(reply->errorString());
    } else if (!written) {
        error = storeErrorText().arg(d->file.errorString());
    } else if (d->hash.result().toHex() != d->item.sha256) {
        qCWarning(lcUpdates) << "downloaded package does not match the feed's SHA-256; discarded";
        //: Shown when the downloaded update does not match its published checksum.
        error = QCoreApplication::translate("Updates", "Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.");
    } else if (!PackageSignature::verifyFile(d->file.fileName(), d->item.signature, d->publicKey)) {
        qCWarning(lcUpdates) << "downloaded package is not signed with updates.publicKey; discarded";
        //: Shown when the downloaded update's signature does not match the key set up for updates.
        error = QCoreApplication::translate("Updates", "Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.");
    } else {
        // QFile::rename does not overwrite, so an older file at the target is removed first.
        QFile::remove(d->target);
        if (!d->file.rename(d->target))
            error = storeErrorText().arg(d->file.errorString());
    }
    if (!error.isEmpty()) {
        // On any failure the .part file is deleted.
        d->file.remove();
        d->done(false, error);
        return;
    }
    // Readable, never executable: the desktop's installer decides what happens to it.
    QFile::setPermissions(d->target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    d->done(true, QString());
}

// Does nothing when no window is open, so calling it again is harmless; check relies on this.
void FeedUpdater::endSession()
{
    if (!m_inSession)
        return;
    m_inSession = false;
    m_driver->dismiss();
    m_delegate.willEndUserSession();
}

void FeedUpdater::failSession(bool userInitiated, const QString &message)
{
    // Scheduled checks fail quietly; the next one tries again.
    if (userInitiated)
        m_driver->showError(message);
}

} // namespace morvane
