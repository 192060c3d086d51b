/*
 * Tests the update flow from start to finish. A loopback HTTP server serves a JSON feed and a
 * package. A FeedUpdater built inside an Updater fetches and checks them, and RecordingDriver
 * writes into a shared Windows record what the user would have been shown. init gives each test a
 * fresh temporary directory, settings file and server, and points the feed address and public key
 * settings at them. A test must then call makeUpdater, and start, before checking. Checks are
 * started either as the user would (checkNow) or as the schedule would (checkInBackground on the
 * captured FeedUpdater), and tests poll canCheck or the Windows record until the asynchronous work
 * settles.
 */
#include "support/FakeClock.h"
#include "support/LoopbackHttpServer.h"
#include "support/fakes/FakeShell.h"
#include "Model/UserDefaults.h"
#include "System/FeedUpdater.h"
#include "System/UpdateFeed.h"
#include "System/Updater.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <openssl/evp.h>

#include <memory>

using namespace morvane;
using morvane::test::LoopbackHttpServer;

namespace {

// Records what the updater's windows were asked to show, and answers for the user.
struct Windows
{
    // Counts showUpToDate calls; tests compare it to 0 or 1 to tell a user's check, which reports,
    // from a scheduled one, which stays silent.
    int upToDate = 0;
    QStringList errors;
    QList<UpdateItem> offered;
    QList<UpdateUserDriver::Offer> offers;
    // Answer callback from the latest showUpdate; a test plays the user's choice by calling it, so
    // it must only be called after an offer has been recorded.
    std::function<void(UpdateUserDriver::Choice)> reply;
    QStringList opened;
    QList<QUrl> websites;
    int progressShown = 0;
    // True from showDownloadProgress until the next openPackage or dismiss; tests expect it false
    // once a download has finished or been refused.
    bool progressOpen = false;
    int dismissed = 0;
};

// Driver handed to each FeedUpdater; every callback only records into the referenced Windows.
// Reassigning m_windows with Windows() overwrites that same object, so the reference stays valid
// across tests and rounds.
class RecordingDriver final : public UpdateUserDriver
{
public:
    explicit RecordingDriver(Windows &w) : m_w(w) {}
    void showUpToDate(const QString &) override { ++m_w.upToDate; }
    void showError(const QString &message) override { m_w.errors << message; }
    // Records the item and offer kind and keeps the reply; nothing is answered until a test calls
    // Windows::reply.
    void showUpdate(const UpdateItem &item, Offer offer, bool, std::function<void(Choice)> reply) override
    {
        m_w.offered << item;
        m_w.offers << offer;
        m_w.reply = std::move(reply);
    }
    void showDownloadProgress(qint64, qint64) override
    {
        ++m_w.progressShown;
        m_w.progressOpen = true;
    }
    void openPackage(const QString &filePath) override
    {
        m_w.opened << filePath;
        m_w.progressOpen = false;
    }
    void openWebsite(const QUrl &url) override { m_w.websites << url; }
    void dismiss() override
    {
        ++m_w.dismissed;
        m_w.progressOpen = false;
    }

private:
    Windows &m_w;
};

// An Ed25519 key pair made for one test, as the release tooling would hold it.
class SigningKey
{
public:
    // Each instance generates its own key, which is what makes a second SigningKey's signatures
    // fail against the key stored in settings.
    SigningKey()
    {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY *key = nullptr;
        if (ctx && EVP_PKEY_keygen_init(ctx) == 1)
            EVP_PKEY_keygen(ctx, &key);
        EVP_PKEY_CTX_free(ctx);
        m_key.reset(key);
    }

    // Exports the 32 raw public key bytes as base64, the form init stores under updates.publicKey.
    QString publicKeyBase64() const
    {
        QByteArray raw(32, '\0');
        size_t size = size_t(raw.size());
        EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char *>(raw.data()), &size);
        return QString::fromLatin1(raw.toBase64());
    }

    // Ed25519 signs the whole message in one pass, so no digest is given to DigestSignInit and
    // DigestSign takes the full buffer; the 64-byte result is returned as base64.
    QString sign(const QByteArray &data) const
    {
        QByteArray signature(64, '\0');
        size_t size = size_t(signature.size());
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key.get());
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &size,
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
        EVP_MD_CTX_free(ctx);
        return QString::fromLatin1(signature.toBase64());
    }

private:
    // Deleter so unique_ptr releases the key with EVP_PKEY_free instead of delete.
    struct Free
    {
        void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    };
    std::unique_ptr<EVP_PKEY, Free> m_key;
};

// Lowercase hex digest, 64 characters, the text form the feed's sha256 field carries.
QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// QString::arg fills %1 to %4 in argument order; the fixed notes are what newerVersionIsPresented
// expects as release notes.
QByteArray feed(const QString &version, const QString &url, const QByteArray &sha, const QString &signature)
{
    return QStringLiteral(R"({"version": "%1", "notes": "Schneller.", "url": "%2", "sha256": "%3", "signature": "%4"})")
        .arg(version, url, QString::fromLatin1(sha), signature)
        .toUtf8();
}

// Fixed payload served as the package; every checksum and signature in these tests is computed
// over these bytes or deliberately over others.
const QByteArray package("!<arch>\ndebian-binary   a package\n");
// Server path of the package; the feed names it as pkg/..., which resolves to this path because
// the feed itself sits at /feed.json.
const QString packagePath = QStringLiteral("/pkg/morvane-2.0.0.deb");
// Passed in FeedUpdaterOptions; withoutKeyUpdateIsOnlyAnnounced expects openWebsite to receive
// exactly this URL.
const QUrl website(QStringLiteral("https://morvane.example/"));

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versionsCompareByNumbers_data();
    void versionsCompareByNumbers();
    void feedsRefused_data();
    void feedsRefused();

    void reportsStateAtStart();
    void newerVersionIsPresented_data();
    void newerVersionIsPresented();
    void upToDateChangesNothing();
    void answerOrSessionEndClearsPending_data();
    void answerOrSessionEndClearsPending();
    void packageFailingACheckIsRefused_data();
    void packageFailingACheckIsRefused();
    void withoutKeyUpdateIsOnlyAnnounced_data();
    void withoutKeyUpdateIsOnlyAnnounced();
    void remoteHttpFeedIsRefused();
    void scheduledDownloadVerifiesBeforeOffering();
    void preferencesPersistAndDriveTheSchedule();
    void preferenceIsStoredBeforeItIsAnnounced_data();
    void preferenceIsStoredBeforeItIsAnnounced();
    // Last: it runs the application's event loop to its end, as the program quits.
    void quitDuringDownloadLeavesNoPartialFile();

private:
    void makeUpdater();
    void serveFeed(const QString &version);
    void serveFeed(const QString &version, const QByteArray &sha, const QString &signature);
    void waitForCheck();
    QStringList cachedFiles() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UserDefaults> m_settings;
    std::unique_ptr<LoopbackHttpServer> m_server;
    // One key for the whole test object: init stores its public half in each fresh settings file
    // and it signs the served package.
    SigningKey m_key;
    test::FakeClock m_clock;
    Windows m_windows;
    // Non-owning; points into the FeedUpdater that m_updater owns, set by the factory in
    // makeUpdater and cleared in cleanup.
    FeedUpdater *m_framework = nullptr;
    std::unique_ptr<Updater> m_updater;
    // Counts shell effects such as popoverCloses and activations; reset in init so counts start at
    // zero for each test.
    test::FakeShell m_shell;
};

// Runs before every test function and every data row, so each row gets its own directory, settings
// file, server and empty records.
void TestUpdater::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<UserDefaults>(m_dir->filePath(QStringLiteral("Morvane.conf")));
    m_server = std::make_unique<LoopbackHttpServer>();
    // Points the feed at this test's own server, so request counts belong to this test alone.
    m_settings->setValue(QStringLiteral("updates.feedURL"), m_server->url(QStringLiteral("/feed.json")).toString());
    m_settings->setValue(QStringLiteral("updates.publicKey"), m_key.publicKeyBase64());
    m_windows = Windows();
    m_shell = test::FakeShell();
}

// Destroys the updater after each test, before the next init replaces the settings, server and
// directory it refers to.
void TestUpdater::cleanup()
{
    m_updater.reset();
    m_framework = nullptr;
}

// Updater takes a factory and calls it with its own delegate; the factory keeps a raw pointer to
// the FeedUpdater so tests can start background checks and read the schedule. Calling makeUpdater
// again replaces the previous updater.
void TestUpdater::makeUpdater()
{
    m_updater = std::make_unique<Updater>(m_shell, [this](UpdateUserDriverDelegate &delegate) {
        auto framework = std::make_unique<FeedUpdater>(
            *m_settings, m_clock, std::make_unique<RecordingDriver>(m_windows), delegate,
            FeedUpdaterOptions{QStringLiteral("1.0.0"), QUrl(), m_dir->filePath(QStringLiteral("cache")), website});
        m_framework = framework.get();
        return framework;
    });
}

// Serves a feed whose checksum and signature both match the package.
void TestUpdater::serveFeed(const QString &version)
{
    serveFeed(version, sha256(package), m_key.sign(package));
}

// Lets a test pair the package with a wrong checksum or signature; a caller may serve packagePath
// again afterwards to change the package's bytes.
void TestUpdater::serveFeed(const QString &version, const QByteArray &sha, const QString &signature)
{
    m_server->serve(packagePath, package);
    // Relative: resolved against the feed's own address.
    m_server->serve(QStringLiteral("/feed.json"), feed(version, QStringLiteral("pkg/morvane-2.0.0.deb"), sha, signature));
}

// A check must already be under way: it first asserts canCheck is false, then polls until the
// check ends. QVERIFY here returns only from this helper, so the failure is recorded while the
// caller carries on.
void TestUpdater::waitForCheck()
{
    QVERIFY(!m_updater->canCheck());
    QTRY_VERIFY(m_updater->canCheck());
}

// Lists files only; a missing cache directory also gives an empty list, which tests rely on after
// removing it.
QStringList TestUpdater::cachedFiles() const
{
    return QDir(m_dir->filePath(QStringLiteral("cache"))).entryList(QDir::Files);
}

void TestUpdater::versionsCompareByNumbers_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("equal") << "1.2.3" << "1.2.3" << 0;
    QTest::newRow("missing parts are zero") << "1.2" << "1.2.0" << 0;
    // Numeric comparison: 10 > 9 in the second part, so 1.10.0 is newer although the text "1.1"
    // sorts before "1.9".
    QTest::newRow("numeric, not text") << "1.10.0" << "1.9.9" << 1;
    QTest::newRow("longer wins when more") << "1.2.0.1" << "1.2" << 1;
    QTest::newRow("major first") << "1.99" << "2.0" << -1;
    QTest::newRow("leading zeros") << "01.002" << "1.2" << 0;
}

void TestUpdater::versionsCompareByNumbers()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // parseVersion is dereferenced unchecked, so every row must hold versions it accepts; the
    // swapped call below checks the opposite sign, so each row covers both directions.
    QCOMPARE(compareVersions(*parseVersion(a), *parseVersion(b)), order);
    QCOMPARE(compareVersions(*parseVersion(b), *parseVersion(a)), -order);
}

void TestUpdater::feedsRefused_data()
{
    // Valid checksum and signature for the package, so each refused row changes only the element
    // named in its row.
    const QString sha = QString::fromLatin1(sha256(package));
    const QString signature = m_key.sign(package);
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("accepted");
    // Unlike feed(), this template has no notes field, so the accepted rows show that notes are
    // optional.
    auto row = [](const QString &version, const QString &url, const QString &sha, const QString &signature) {
        return QStringLiteral(R"({"version": "%1", "url": "%2", "sha256": "%3", "signature": "%4"})")
            .arg(version, url, sha, signature);
    };
    const QString https = QStringLiteral("https://example.com/");
    QTest::newRow("https .deb") << row("2.0", https + "m.deb", sha, signature) << true;
    QTest::newRow("https .rpm") << row("2.0", https + "m-2.0.x86_64.rpm", sha, signature) << true;
    QTest::newRow("relative download on loopback feed") << row("2.0", "m.deb", sha, signature) << true;
    QTest::newRow("desktop entry") << row("2.0", https + "evil.desktop", sha, signature) << false;
    QTest::newRow("java archive") << row("2.0", https + "evil.jar", sha, signature) << false;
    QTest::newRow("AppImage") << row("2.0", https + "m.AppImage", sha, signature) << false;
    QTest::newRow("package type only in the query") << row("2.0", https + "evil.sh?x=.deb", sha, signature) << false;
    QTest::newRow("package type in upper case") << row("2.0", https + "m.DEB", sha, signature) << false;
    QTest::newRow("suffix without a name") << row("2.0", https + ".deb", sha, signature) << false;
    QTest::newRow("remote http download") << row("2.0", "http://example.com/m.deb", sha, signature) << false;
    QTest::newRow("file download") << row("2.0", "file:///tmp/m.deb", sha, signature) << false;
    QTest::newRow("credentials in address") << row("2.0", "https://u:p@example.com/m.deb", sha, signature) << false;
    QTest::newRow("no file name") << row("2.0", https, sha, signature) << false;
    QTest::newRow("version with text") << row("2.0-beta", https + "m.deb", sha, signature) << false;
    QTest::newRow("empty version") << row("", https + "m.deb", sha, signature) << false;
    // left(40) leaves 40 of the 64 hex characters.
    QTest::newRow("short checksum") << row("2.0", https + "m.deb", sha.left(40), signature) << false;
    QTest::newRow("no signature") << row("2.0", https + "m.deb", sha, "") << false;
    QTest::newRow("short signature") << row("2.0", https + "m.deb", sha, signature.left(40)) << false;
    // 88 characters is the base64 length of 64 bytes, so only the alphabet is wrong, not the
    // length.
    QTest::newRow("signature not base64") << row("2.0", https + "m.deb", sha, QString(88, u'*')) << false;
    QTest::newRow("not json") << QStringLiteral("<html>") << false;
}

void TestUpdater::feedsRefused()
{
    QFETCH(QString, json);
    QFETCH(bool, accepted);
    QString error;
    // Base address for resolving relative download names, on loopback.
    const auto item = parseUpdateFeed(json.toUtf8(), QUrl(QStringLiteral("http://127.0.0.1:8080/feed.json")), &error);
    QCOMPARE(item.has_value(), accepted);
    // The error text must be filled exactly when the feed is refused.
    QCOMPARE(error.isEmpty(), accepted);
}

// Before start the updater reports nothing, even with a stored last check; start reads the
// settings, emits canCheckChanged and lastCheckChanged once each, and fetches nothing.
void TestUpdater::reportsStateAtStart()
{
    const QDateTime last(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC);
    m_settings->setValue(QStringLiteral("updates.lastCheck"), last.toString(Qt::ISODateWithMs));
    makeUpdater();
    QVERIFY(!m_updater->canCheck());
    QCOMPARE(m_updater->lastCheck(), std::nullopt);
    QCOMPARE(m_updater->pendingVersion(), std::nullopt);

    QSignalSpy canCheck(m_updater.get(), &Updater::canCheckChanged);
    QSignalSpy lastCheck(m_updater.get(), &Updater::lastCheckChanged);
    m_updater->start();
    QCOMPARE(canCheck.count(), 1);
    QCOMPARE(lastCheck.count(), 1);
    QVERIFY(m_updater->canCheck());
    QCOMPARE(m_updater->lastCheck(), std::optional(last));
    // The same value is reachable through the Qt property system, as a bound view would read it.
    QCOMPARE(m_updater->property("lastCheck").toDateTime(), last);
    QCOMPARE(m_server->requests(QStringLiteral("/feed.json")), 0);
}

void TestUpdater::newerVersionIsPresented_data()
{
    QTest::addColumn<bool>("userInitiated");
    QTest::addColumn<int>("activationsByDelegate");
    QTest::newRow("asked by the user") << true << 0;
    QTest::newRow("scheduled") << false << 1;
}

// Rows differ in who starts the check: checkNow closes the popover once and activates nothing
// through the delegate, while a background check gets one activation when its offer is shown.
void TestUpdater::newerVersionIsPresented()
{
    QFETCH(bool, userInitiated);
    QFETCH(int, activationsByDelegate);
    serveFeed(QStringLiteral("2.0.0"));
    makeUpdater();
    m_updater->start();
    QSignalSpy pending(m_updater.get(), &Updater::pendingVersionChanged);

    if (userInitiated)
        m_updater->checkNow();
    else
        m_framework->checkInBackground();
    QCOMPARE(m_shell.popoverCloses, userInitiated ? 1 : 0);
    // Taken after the check starts, so only activations during the check and the offer are
    // counted.
    const int activationsBefore = m_shell.activations;
    waitForCheck();
    QTRY_COMPARE(m_windows.offered.size(), 1);

    QCOMPARE(m_updater->pendingVersion(), std::optional(QStringLiteral("2.0.0")));
    QCOMPARE(m_updater->property("pendingVersion").toString(), QStringLiteral("2.0.0"));
    QCOMPARE(pending.count(), 1);
    QCOMPARE(m_shell.activations - activationsBefore, activationsByDelegate);
    QCOMPARE(m_windows.offered[0].releaseNotes, QStringLiteral("Schneller."));
    // The feed's relative url has been resolved to the package's full address on the server.
    QCOMPARE(m_windows.offered[0].downloadUrl, m_server->url(packagePath));
    QCOMPARE(m_windows.offers[0], UpdateUserDriver::Offer::download);
    // The last check is stamped with the fake clock's time.
    QCOMPARE(m_updater->lastCheck(), std::optional(m_clock.now()));
    // Nothing is fetched before the user says so.
    QCOMPARE(m_server->requests(packagePath), 0);
}

// One round for an equal version and one for an older one; each round replaces the updater and
// clears the records, while settings and server carry over.
void TestUpdater::upToDateChangesNothing()
{
    for (const QString &version : {QStringLiteral("1.0"), QStringLiteral("0.9.9")}) {
        serveFeed(version);
        m_windows = Windows();
        makeUpdater();
        m_updater->start();
        QSignalSpy pending(m_updater.get(), &Updater::pendingVersionChanged);

        m_framework->checkInBackground();
        waitForCheck();
        QCOMPARE(m_windows.upToDate, 0); // a scheduled check says nothing

        // Only a check asked for by the user reports being up to date.
        m_updater->checkNow();
        waitForCheck();
        QCOMPARE(m_windows.upToDate, 1);
        QVERIFY(m_windows.errors.isEmpty());
        QVERIFY(m_windows.offered.isEmpty());
        QCOMPARE(pending.count(), 0);
        QCOMPARE(m_updater->pendingVersion(), std::nullopt);
    }
}

void TestUpdater::answerOrSessionEndClearsPending_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("later") << "later";
    QTest::newRow("install") << "install";
    QTest::newRow("a new check ends the session") << "recheck";
}

void TestUpdater::answerOrSessionEndClearsPending()
{
    QFETCH(QString, ending);
    serveFeed(QStringLiteral("2.0.0"));
    makeUpdater();
    m_updater->start();
    m_updater->checkNow();
    waitForCheck();
    QCOMPARE(m_updater->pendingVersion(), std::optional(QStringLiteral("2.0.0")));

    // An older feed is served and checked again: checkNow drops the pending version and dismisses
    // the open offer at once, before the new check completes.
    if (ending == QLatin1String("recheck")) {
        m_server->serve(QStringLiteral("/feed.json"),
                        feed(QStringLiteral("1.0.0"), QStringLiteral("x.deb"), sha256(package), m_key.sign(package)));
        m_updater->checkNow();
        QCOMPARE(m_updater->pendingVersion(), std::nullopt);
        QCOMPARE(m_windows.dismissed, 1);
        waitForCheck();
        QCOMPARE(m_windows.upToDate, 1);
        return;
    }
    const bool install = ending == QLatin1String("install");
    // Answering clears the pending version synchronously for both choices; only install starts a
    // download.
    m_windows.reply(install ? UpdateUserDriver::Choice::install : UpdateUserDriver::Choice::later);
    QCOMPARE(m_updater->pendingVersion(), std::nullopt);
    if (!install) {
        QVERIFY(m_windows.opened.isEmpty());
        return;
    }
    // The download finishes asynchronously, so the test polls until the package has been opened.
    QTRY_COMPARE(m_windows.opened.size(), 1);
    QVERIFY(m_windows.errors.isEmpty());
    QVERIFY(!m_windows.progressOpen);
    QFile file(m_windows.opened[0]);
    // The file lies in the options' cache directory and keeps the .deb suffix of the download
    // name.
    QVERIFY(m_windows.opened[0].startsWith(m_dir->filePath(QStringLiteral("cache/"))));
    QVERIFY(m_windows.opened[0].endsWith(QStringLiteral(".deb")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), package);
    // Handed over, never made runnable by us.
    QVERIFY(!(file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeUser)));
    // After opening the package the updater is ready for another check.
    QVERIFY(m_updater->canCheck());
}

void TestUpdater::packageFailingACheckIsRefused_data()
{
    // Its public half is never stored in settings, so its signatures cannot verify.
    const SigningKey stranger;
    QTest::addColumn<QByteArray>("sha");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QByteArray>("served");
    QTest::newRow("checksum of another file") << sha256("something else") << m_key.sign(package) << package;
    QTest::newRow("signed with another key") << sha256(package) << stranger.sign(package) << package;
    QTest::newRow("signature over another file") << sha256(package) << m_key.sign("something else") << package;
    // A feed and package replaced together: the checksum matches, the signature cannot.
    const QByteArray evil("[Desktop Entry]\nExec=evil\n");
    QTest::newRow("feed and package replaced") << sha256(evil) << m_key.sign(package) << evil;
}

// In each row the package is downloaded exactly once and then refused with a single error, leaving
// no cached file, no open progress window and no pending version.
void TestUpdater::packageFailingACheckIsRefused()
{
    QFETCH(QByteArray, sha);
    QFETCH(QString, signature);
    QFETCH(QByteArray, served);
    serveFeed(QStringLiteral("2.0.0"), sha, signature);
    // Serves the row's bytes in place of what serveFeed just served, so the bytes can differ from
    // what was signed.
    m_server->serve(packagePath, served);
    makeUpdater();
    m_updater->start();
    m_updater->checkNow();
    waitForCheck();
    m_windows.reply(UpdateUserDriver::Choice::install);
    QTRY_COMPARE(m_windows.errors.size(), 1);
    QVERIFY(m_windows.opened.isEmpty());
    QVERIFY(!m_windows.progressOpen);
    QCOMPARE(m_server->requests(packagePath), 1);
    QCOMPARE(cachedFiles(), QStringList());
    QCOMPARE(m_updater->pendingVersion(), std::nullopt);
    QTRY_VERIFY(m_updater->canCheck());
}

void TestUpdater::withoutKeyUpdateIsOnlyAnnounced_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("userInitiated");
    QTest::newRow("no key, asked by the user") << "" << true;
    QTest::newRow("no key, scheduled with automatic downloads") << "" << false;
    // 31 bytes is one short of the 32 an Ed25519 public key needs.
    QTest::newRow("key of the wrong length") << QString::fromLatin1(QByteArray(31, 'k').toBase64()) << true;
    QTest::newRow("key not base64") << "not a key" << false;
}

// Without a usable key the package can't be verified: even with automatic downloads on, the update
// is offered only as a website visit. Accepting opens the website, downloads nothing and never
// creates the cache directory.
void TestUpdater::withoutKeyUpdateIsOnlyAnnounced()
{
    QFETCH(QString, key);
    QFETCH(bool, userInitiated);
    serveFeed(QStringLiteral("2.0.0"));
    m_settings->setValue(QStringLiteral("updates.publicKey"), key);
    makeUpdater();
    m_updater->start();
    m_updater->setAutomaticallyDownloads(true);
    if (userInitiated)
        m_updater->checkNow();
    else
        m_framework->checkInBackground();
    QTRY_COMPARE(m_windows.offered.size(), 1);
    QCOMPARE(m_windows.offers[0], UpdateUserDriver::Offer::visitWebsite);
    QCOMPARE(m_updater->pendingVersion(), std::optional(QStringLiteral("2.0.0")));

    m_windows.reply(UpdateUserDriver::Choice::install);
    QCOMPARE(m_windows.websites, QList<QUrl>{website});
    QCOMPARE(m_updater->pendingVersion(), std::nullopt);
    QTRY_VERIFY(m_updater->canCheck());
    QCOMPARE(m_server->requests(packagePath), 0);
    QVERIFY(m_windows.opened.isEmpty());
    QCOMPARE(m_windows.progressShown, 0);
    QVERIFY(!QDir(m_dir->filePath(QStringLiteral("cache"))).exists());
}

// A remote http feed is refused synchronously: the error names the address, checking is possible
// again at once and no last check is recorded.
void TestUpdater::remoteHttpFeedIsRefused()
{
    m_settings->setValue(QStringLiteral("updates.feedURL"), QStringLiteral("http://example.com/feed.json"));
    makeUpdater();
    m_updater->start();
    m_updater->checkNow();
    QCOMPARE(m_windows.errors.size(), 1);
    QVERIFY(m_windows.errors[0].contains(QStringLiteral("http://example.com/feed.json")));
    QVERIFY(m_updater->canCheck());
    QCOMPARE(m_updater->lastCheck(), std::nullopt);
}

// With automatic downloads on, a background check downloads and verifies before offering
// installDownloaded, so installing opens the cached file without a second request and without a
// progress window.
void TestUpdater::scheduledDownloadVerifiesBeforeOffering()
{
    serveFeed(QStringLiteral("2.0.0"));
    makeUpdater();
    m_updater->start();
    m_updater->setAutomaticallyDownloads(true);
    m_framework->checkInBackground();
    QTRY_COMPARE(m_windows.offered.size(), 1);
    QCOMPARE(m_windows.offers[0], UpdateUserDriver::Offer::installDownloaded);
    QCOMPARE(m_server->requests(packagePath), 1);
    // Scheduled work shows no progress window.
    QCOMPARE(m_windows.progressShown, 0);
    m_windows.reply(UpdateUserDriver::Choice::install);
    QCOMPARE(m_windows.opened.size(), 1);
    QCOMPARE(m_server->requests(packagePath), 1);

    // A package failing a check, found by a scheduled check, is dropped without a window.
    for (const QString &signature : {m_key.sign(package), SigningKey().sign(package)}) {
        // The first signature is valid, so that round breaks the checksum instead; the second
        // comes from a fresh key and fails the signature check.
        const bool checksumFails = signature == m_key.sign(package);
        m_windows = Windows();
        // Removes the file cached in the first round, so cachedFiles sees only what this round
        // leaves.
        QDir(m_dir->filePath(QStringLiteral("cache"))).removeRecursively();
        const int requestsBefore = m_server->requests(packagePath);
        serveFeed(QStringLiteral("2.0.0"), checksumFails ? sha256("tampered") : sha256(package), signature);
        // Waits for earlier work to end before starting the next background check.
        QTRY_VERIFY(m_updater->canCheck());
        m_framework->checkInBackground();
        // The download does happen; the refusal comes only after the bytes are checked.
        QTRY_COMPARE(m_server->requests(packagePath), requestsBefore + 1);
        QTRY_VERIFY(m_updater->canCheck());
        QVERIFY(m_windows.offered.isEmpty());
        QVERIFY(m_windows.errors.isEmpty());
        QCOMPARE(m_windows.progressShown, 0);
        QCOMPARE(cachedFiles(), QStringList());
        QCOMPARE(m_updater->pendingVersion(), std::nullopt);
    }
}

void TestUpdater::preferencesPersistAndDriveTheSchedule()
{
    // Defaults: automatic checks on, automatic downloads off.
    makeUpdater();
    QVERIFY(m_updater->automaticallyChecks());
    QVERIFY(!m_updater->automaticallyDownloads());
    m_updater->start();
    // Never checked: shortly after start-up.
    QCOMPARE(m_framework->nextScheduledCheck(), std::optional(m_clock.now().addSecs(FeedUpdater::startDelaySeconds)));

    QSignalSpy checks(m_updater.get(), &Updater::automaticallyChecksChanged);
    QSignalSpy downloads(m_updater.get(), &Updater::automaticallyDownloadsChanged);
    // Both calls emit although the second changes nothing, so the count is 2.
    m_updater->setAutomaticallyChecks(false);
    m_updater->setAutomaticallyChecks(false);
    m_updater->setAutomaticallyDownloads(true);
    QCOMPARE(checks.count(), 2);
    QCOMPARE(downloads.count(), 1);
    // With automatic checks off there is no scheduled check.
    QCOMPARE(m_framework->nextScheduledCheck(), std::nullopt);

    // A second UserDefaults on the same file shows the preferences were written to disk.
    UserDefaults reread(m_settings->fileName());
    QCOMPARE(reread.value(QStringLiteral("updates.automaticallyChecks")).toBool(), false);
    QCOMPARE(reread.value(QStringLiteral("updates.automaticallyDownloads")).toBool(), true);
    // A new updater reads the saved preferences back.
    makeUpdater();
    QVERIFY(!m_updater->automaticallyChecks());
    QVERIFY(m_updater->automaticallyDownloads());

    // Once a day after the last check; a last check dated ahead of the clock waits a day from now.
    m_updater->start();
    m_updater->setAutomaticallyChecks(true);
    const QDateTime now = m_clock.now();
    // Last check two hours ago: next check at now + interval − 7200 seconds.
    m_settings->setValue(QStringLiteral("updates.lastCheck"), now.addSecs(-7200).toUTC().toString(Qt::ISODateWithMs));
    QCOMPARE(m_framework->nextScheduledCheck(), std::optional(now.addSecs(FeedUpdater::checkIntervalSeconds - 7200)));
    m_settings->setValue(QStringLiteral("updates.lastCheck"), now.addDays(30).toUTC().toString(Qt::ISODateWithMs));
    QCOMPARE(m_framework->nextScheduledCheck(), std::optional(now.addSecs(FeedUpdater::checkIntervalSeconds)));
    // An unparseable stored value reads as no last check.
    m_settings->setValue(QStringLiteral("updates.lastCheck"), QStringLiteral("garbage"));
    QCOMPARE(m_updater->lastCheck(), std::nullopt);
}

void TestUpdater::preferenceIsStoredBeforeItIsAnnounced_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("value");
    QTest::newRow("checks off") << QByteArray("automaticallyChecks") << false;
    QTest::newRow("checks on") << QByteArray("automaticallyChecks") << true;
    QTest::newRow("downloads off") << QByteArray("automaticallyDownloads") << false;
    QTest::newRow("downloads on") << QByteArray("automaticallyDownloads") << true;
}

// The opposite value is set first so the second set is a real change; the slot reads the property
// inside the signal, so it passes only if the new value is stored before the signal fires.
void TestUpdater::preferenceIsStoredBeforeItIsAnnounced()
{
    QFETCH(QByteArray, property);
    QFETCH(bool, value);
    makeUpdater();
    m_updater->setProperty(property.constData(), !value);
    QCOMPARE(m_updater->property(property.constData()).toBool(), !value);

    // A view bound to the property reads it back from inside the change signal.
    QList<bool> seen;
    const auto signal = property == "automaticallyChecks" ? &Updater::automaticallyChecksChanged
                                                          : &Updater::automaticallyDownloadsChanged;
    connect(m_updater.get(), signal, this, [&] { seen << m_updater->property(property.constData()).toBool(); });
    m_updater->setProperty(property.constData(), value);
    QCOMPARE(seen, QList<bool>{value});
}

// The server stalls the package so the download stays in progress; quitting mid-download must stop
// it, report no error, open nothing and remove the partial cache file.
void TestUpdater::quitDuringDownloadLeavesNoPartialFile()
{
    serveFeed(QStringLiteral("2.0.0"));
    m_server->stall(packagePath);
    makeUpdater();
    m_updater->start();
    m_updater->checkNow();
    waitForCheck();
    m_windows.reply(UpdateUserDriver::Choice::install);
    // A cache file appears once the stalled download has started writing.
    QTRY_VERIFY(!cachedFiles().isEmpty());
    QVERIFY(!m_updater->canCheck());

    // The program's updater is never destroyed: quitting itself must clean up.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    // Returns after the quit queued above; the updater still exists, so any cleanup happened while
    // the application quit.
    QCoreApplication::exec();
    QVERIFY(m_updater);
    QVERIFY(m_windows.errors.isEmpty());
    QVERIFY(m_windows.opened.isEmpty());
    QCOMPARE(cachedFiles(), QStringList());
}

QTEST_GUILESS_MAIN(TestUpdater)
#include "test_updater.moc"
