#include "support/FakeClock.h"
#include "Model/UserDefaults.h"
#include "Platform/freedesktop/FeedUpdater.h"
#include "Platform/freedesktop/UpdateFeed.h"
#include "System/Updater.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace morvane;

namespace {

// A small HTTP/1.0 server on the loopback: one fixed answer per path.
class LoopbackServer : public QObject
{
public:
    LoopbackServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    void serve(const QString &path, const QByteArray &body) { m_bodies[path] = body; }
    // Sends the header and half the body of path, then keeps the connection open.
    void stall(const QString &path) { m_stalled.insert(path); }
    int requests(const QString &path) const { return m_requests.value(path); }

private:
    void answer(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(buffer.split(' ').value(1));
        m_buffers.remove(socket);
        ++m_requests[path];
        const auto found = m_bodies.find(path);
        const QByteArray body = found != m_bodies.end() ? found->second : QByteArray("not here");
        const QByteArray status = found != m_bodies.end() ? "200 OK" : "404 Not Found";
        if (m_stalled.contains(path)) {
            socket->write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                          + body.left(body.size() / 2));
            return;
        }
        socket->write("HTTP/1.0 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QString, QByteArray> m_bodies;
    QHash<QString, int> m_requests;
    QSet<QString> m_stalled;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// Records what the updater's windows were asked to show, and answers for the user.
struct Windows
{
    int upToDate = 0;
    QStringList errors;
    QList<UpdateItem> offered;
    QList<bool> offeredDownloaded;
    std::function<void(UpdateUserDriver::Choice)> reply;
    QStringList opened;
    int dismissed = 0;
};

class RecordingDriver final : public UpdateUserDriver
{
public:
    explicit RecordingDriver(Windows &w) : m_w(w) {}
    void showUpToDate(const QString &) override { ++m_w.upToDate; }
    void showError(const QString &message) override { m_w.errors << message; }
    void showUpdate(const UpdateItem &item, bool downloaded, bool, std::function<void(Choice)> reply) override
    {
        m_w.offered << item;
        m_w.offeredDownloaded << downloaded;
        m_w.reply = std::move(reply);
    }
    void showDownloadProgress(qint64, qint64) override {}
    void openPackage(const QString &filePath) override { m_w.opened << filePath; }
    void dismiss() override { ++m_w.dismissed; }

private:
    Windows &m_w;
};

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray feed(const QString &version, const QString &url, const QByteArray &sha)
{
    return QStringLiteral(R"({"version": "%1", "notes": "Schneller.", "url": "%2", "sha256": "%3"})")
        .arg(version, url, QString::fromLatin1(sha))
        .toUtf8();
}

const QByteArray package("#!/bin/sh\necho a package\n");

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
    void checksumMismatchRefusesThePackage();
    void remoteHttpFeedIsRefused();
    void scheduledDownloadVerifiesBeforeOffering();
    void preferencesPersistAndDriveTheSchedule();
    void quitDuringDownloadLeavesNoPartialFile();

private:
    void makeUpdater();
    void serveFeed(const QString &version, const QByteArray &sha = sha256(package));
    void waitForCheck();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UserDefaults> m_settings;
    std::unique_ptr<LoopbackServer> m_server;
    test::FakeClock m_clock;
    Windows m_windows;
    FeedUpdater *m_framework = nullptr;
    std::unique_ptr<Updater> m_updater;
    int m_activations = 0;
    int m_popoverCloses = 0;
};

void TestUpdater::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<UserDefaults>(m_dir->filePath(QStringLiteral("Morvane.conf")));
    m_server = std::make_unique<LoopbackServer>();
    m_settings->setValue(QStringLiteral("updates.feedURL"), m_server->url(QStringLiteral("/feed.json")).toString());
    m_windows = Windows();
    m_activations = 0;
    m_popoverCloses = 0;
    Updater::setActivateApplication([this] { ++m_activations; });
    Updater::setClosePopover([this] { ++m_popoverCloses; });
}

void TestUpdater::cleanup()
{
    m_updater.reset();
    m_framework = nullptr;
    Updater::setActivateApplication({});
    Updater::setClosePopover({});
}

void TestUpdater::makeUpdater()
{
    m_updater = std::make_unique<Updater>([this](UpdateUserDriverDelegate &delegate) {
        auto framework = std::make_unique<FeedUpdater>(
            *m_settings, m_clock, std::make_unique<RecordingDriver>(m_windows), delegate,
            FeedUpdaterOptions{QStringLiteral("1.0.0"), QUrl(), m_dir->filePath(QStringLiteral("cache"))});
        m_framework = framework.get();
        return framework;
    });
}

void TestUpdater::serveFeed(const QString &version, const QByteArray &sha)
{
    m_server->serve(QStringLiteral("/pkg/morvane-2.0.0.deb"), package);
    // Relative: resolved against the feed's own address.
    m_server->serve(QStringLiteral("/feed.json"), feed(version, QStringLiteral("pkg/morvane-2.0.0.deb"), sha));
}

void TestUpdater::waitForCheck()
{
    QVERIFY(!m_updater->canCheck());
    QTRY_VERIFY(m_updater->canCheck());
}

void TestUpdater::versionsCompareByNumbers_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("equal") << "1.2.3" << "1.2.3" << 0;
    QTest::newRow("missing parts are zero") << "1.2" << "1.2.0" << 0;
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
    QCOMPARE(compareVersions(*parseVersion(a), *parseVersion(b)), order);
    QCOMPARE(compareVersions(*parseVersion(b), *parseVersion(a)), -order);
}

void TestUpdater::feedsRefused_data()
{
    const QString sha = QString::fromLatin1(sha256(package));
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("accepted");
    auto row = [](const QString &version, const QString &url, const QString &sha) {
        return QStringLiteral(R"({"version": "%1", "url": "%2", "sha256": "%3"})").arg(version, url, sha);
    };
    QTest::newRow("https download") << row("2.0", "https://example.com/m.deb", sha) << true;
    QTest::newRow("relative download on loopback feed") << row("2.0", "m.deb", sha) << true;
    QTest::newRow("remote http download") << row("2.0", "http://example.com/m.deb", sha) << false;
    QTest::newRow("file download") << row("2.0", "file:///etc/passwd", sha) << false;
    QTest::newRow("credentials in address") << row("2.0", "https://u:p@example.com/m.deb", sha) << false;
    QTest::newRow("no file name") << row("2.0", "https://example.com/", sha) << false;
    QTest::newRow("version with text") << row("2.0-beta", "https://example.com/m.deb", sha) << false;
    QTest::newRow("empty version") << row("", "https://example.com/m.deb", sha) << false;
    QTest::newRow("short checksum") << row("2.0", "https://example.com/m.deb", sha.left(40)) << false;
    QTest::newRow("not json") << QStringLiteral("<html>") << false;
}

void TestUpdater::feedsRefused()
{
    QFETCH(QString, json);
    QFETCH(bool, accepted);
    QString error;
    const auto item = parseUpdateFeed(json.toUtf8(), QUrl(QStringLiteral("http://127.0.0.1:8080/feed.json")), &error);
    QCOMPARE(item.has_value(), accepted);
    QCOMPARE(error.isEmpty(), accepted);
}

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
    QCOMPARE(m_popoverCloses, userInitiated ? 1 : 0);
    const int activationsBefore = m_activations;
    waitForCheck();
    QTRY_COMPARE(m_windows.offered.size(), 1);

    QCOMPARE(m_updater->pendingVersion(), std::optional(QStringLiteral("2.0.0")));
    QCOMPARE(m_updater->property("pendingVersion").toString(), QStringLiteral("2.0.0"));
    QCOMPARE(pending.count(), 1);
    QCOMPARE(m_activations - activationsBefore, activationsByDelegate);
    QCOMPARE(m_windows.offered[0].releaseNotes, QStringLiteral("Schneller."));
    QCOMPARE(m_windows.offered[0].downloadUrl, m_server->url(QStringLiteral("/pkg/morvane-2.0.0.deb")));
    QCOMPARE(m_windows.offeredDownloaded[0], false);
    QCOMPARE(m_updater->lastCheck(), std::optional(m_clock.now()));
    // Nothing is fetched before the user says so.
    QCOMPARE(m_server->requests(QStringLiteral("/pkg/morvane-2.0.0.deb")), 0);
}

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

    if (ending == QLatin1String("recheck")) {
        m_server->serve(QStringLiteral("/feed.json"), feed(QStringLiteral("1.0.0"), QStringLiteral("x.deb"), sha256(package)));
        m_updater->checkNow();
        QCOMPARE(m_updater->pendingVersion(), std::nullopt);
        QCOMPARE(m_windows.dismissed, 1);
        waitForCheck();
        QCOMPARE(m_windows.upToDate, 1);
        return;
    }
    const bool install = ending == QLatin1String("install");
    m_windows.reply(install ? UpdateUserDriver::Choice::install : UpdateUserDriver::Choice::later);
    QCOMPARE(m_updater->pendingVersion(), std::nullopt);
    if (!install) {
        QVERIFY(m_windows.opened.isEmpty());
        return;
    }
    QTRY_COMPARE(m_windows.opened.size(), 1);
    QVERIFY(m_windows.errors.isEmpty());
    QFile file(m_windows.opened[0]);
    QVERIFY(m_windows.opened[0].startsWith(m_dir->filePath(QStringLiteral("cache/"))));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), package);
    // Handed over, never made runnable by us.
    QVERIFY(!(file.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeUser)));
    QVERIFY(m_updater->canCheck());
}

void TestUpdater::checksumMismatchRefusesThePackage()
{
    serveFeed(QStringLiteral("2.0.0"), sha256("something else"));
    makeUpdater();
    m_updater->start();
    m_updater->checkNow();
    waitForCheck();
    m_windows.reply(UpdateUserDriver::Choice::install);
    QTRY_COMPARE(m_windows.errors.size(), 1);
    QVERIFY(m_windows.opened.isEmpty());
    QCOMPARE(m_server->requests(QStringLiteral("/pkg/morvane-2.0.0.deb")), 1);
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("cache"))).entryList(QDir::Files), QStringList());
    QCOMPARE(m_updater->pendingVersion(), std::nullopt);
    QTRY_VERIFY(m_updater->canCheck());
}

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

void TestUpdater::scheduledDownloadVerifiesBeforeOffering()
{
    serveFeed(QStringLiteral("2.0.0"));
    makeUpdater();
    m_updater->start();
    m_updater->setAutomaticallyDownloads(true);
    m_framework->checkInBackground();
    QTRY_COMPARE(m_windows.offered.size(), 1);
    QCOMPARE(m_windows.offeredDownloaded[0], true);
    QCOMPARE(m_server->requests(QStringLiteral("/pkg/morvane-2.0.0.deb")), 1);
    m_windows.reply(UpdateUserDriver::Choice::install);
    QCOMPARE(m_windows.opened.size(), 1);
    QCOMPARE(m_server->requests(QStringLiteral("/pkg/morvane-2.0.0.deb")), 1);

    // A bad package found by a scheduled check is dropped without a word.
    m_windows = Windows();
    QDir(m_dir->filePath(QStringLiteral("cache"))).removeRecursively();
    serveFeed(QStringLiteral("2.0.0"), sha256("tampered"));
    QTRY_VERIFY(m_updater->canCheck());
    m_framework->checkInBackground();
    QTRY_COMPARE(m_server->requests(QStringLiteral("/pkg/morvane-2.0.0.deb")), 2);
    QTRY_VERIFY(m_updater->canCheck());
    QVERIFY(m_windows.offered.isEmpty());
    QVERIFY(m_windows.errors.isEmpty());
    QCOMPARE(m_updater->pendingVersion(), std::nullopt);
}

void TestUpdater::preferencesPersistAndDriveTheSchedule()
{
    makeUpdater();
    QVERIFY(m_updater->automaticallyChecks());
    QVERIFY(!m_updater->automaticallyDownloads());
    m_updater->start();
    // Never checked: shortly after start-up.
    QCOMPARE(m_framework->nextScheduledCheck(), std::optional(m_clock.now().addSecs(FeedUpdater::startDelaySeconds)));

    QSignalSpy checks(m_updater.get(), &Updater::automaticallyChecksChanged);
    QSignalSpy downloads(m_updater.get(), &Updater::automaticallyDownloadsChanged);
    m_updater->setAutomaticallyChecks(false);
    m_updater->setAutomaticallyChecks(false);
    m_updater->setAutomaticallyDownloads(true);
    QCOMPARE(checks.count(), 2);
    QCOMPARE(downloads.count(), 1);
    QCOMPARE(m_framework->nextScheduledCheck(), std::nullopt);

    UserDefaults reread(m_settings->fileName());
    QCOMPARE(reread.value(QStringLiteral("updates.automaticallyChecks")).toBool(), false);
    QCOMPARE(reread.value(QStringLiteral("updates.automaticallyDownloads")).toBool(), true);
    makeUpdater();
    QVERIFY(!m_updater->automaticallyChecks());
    QVERIFY(m_updater->automaticallyDownloads());

    // Once a day after the last check; a last check dated ahead of the clock waits a day from now.
    m_updater->start();
    m_updater->setAutomaticallyChecks(true);
    const QDateTime now = m_clock.now();
    m_settings->setValue(QStringLiteral("updates.lastCheck"), now.addSecs(-7200).toUTC().toString(Qt::ISODateWithMs));
    QCOMPARE(m_framework->nextScheduledCheck(), std::optional(now.addSecs(FeedUpdater::checkIntervalSeconds - 7200)));
    m_settings->setValue(QStringLiteral("updates.lastCheck"), now.addDays(30).toUTC().toString(Qt::ISODateWithMs));
    QCOMPARE(m_framework->nextScheduledCheck(), std::optional(now.addSecs(FeedUpdater::checkIntervalSeconds)));
    m_settings->setValue(QStringLiteral("updates.lastCheck"), QStringLiteral("garbage"));
    QCOMPARE(m_updater->lastCheck(), std::nullopt);
}

void TestUpdater::quitDuringDownloadLeavesNoPartialFile()
{
    serveFeed(QStringLiteral("2.0.0"));
    m_server->stall(QStringLiteral("/pkg/morvane-2.0.0.deb"));
    makeUpdater();
    m_updater->start();
    m_updater->checkNow();
    waitForCheck();
    m_windows.reply(UpdateUserDriver::Choice::install);
    QTRY_VERIFY(!QDir(m_dir->filePath(QStringLiteral("cache"))).entryList(QDir::Files).isEmpty());
    QVERIFY(!m_updater->canCheck());

    m_updater.reset();
    QVERIFY(m_windows.errors.isEmpty());
    QVERIFY(m_windows.opened.isEmpty());
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("cache"))).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestUpdater)
#include "test_updater.moc"
