/*
 * Tests how a light or dark preference is read from a KDE globals file and combined with other
 * sources. The tests cover parsing the text, following the file as it is renamed over or rewritten
 * in place, and refusing pipes, endless devices and oversized files. They also check that changes
 * to other files in the folder cause no reads, and that the first source stating a preference
 * decides. The helpers imitate Plasma's rename-over writes, count opens of the file through
 * inotify, and plant non-regular files at its path. FixedScheme is a source whose value the test
 * sets by hand.
 */
#include "Platform/FirstStatedColorScheme.h"
#include "Platform/xdg/KdeGlobalsColorScheme.h"

#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace morvane;
using Scheme = ColorSchemePreference::Scheme;

namespace {

// Writes `text` as KConfig does: a new file renamed over the old one.
bool writeAsPlasma(const QString &path, const QByteArray &text)
{
    // QSaveFile writes to a temporary file and commit() renames it over path, so a watcher sees
    // the old file replaced rather than modified.
    QSaveFile file(path);
    // The && chain stops at the first failure, and a short write counts as failure, so nothing
    // half-written is committed.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

// Both texts carry a window background colour and a scheme name that agree: 32,35,38 with
// BreezeDark, and 239,240,241 with BreezeLight.
const QByteArray kBreezeDark = "[ColorEffects:Disabled]\nColor=56,56,56\n\n[Colors:Window]\n"
                               "BackgroundAlternate=49,54,59\nBackgroundNormal=32,35,38\n\n"
                               "[General]\nColorScheme=BreezeDark\n";
const QByteArray kBreeze = "[Colors:Window]\nBackgroundAlternate=227,229,231\n"
                           "BackgroundNormal=239,240,241\n\n[General]\nColorScheme=BreezeLight\n";

// Counts the opens of a file by any program, as the kernel tells of them.
class OpenCounter
{
public:
    // IN_NONBLOCK makes read() return -1 once the queue is empty, so take() can drain the queue
    // without hanging, and IN_CLOEXEC keeps the descriptor out of child processes.
    explicit OpenCounter(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // If inotify_init1 failed, m_fd is -1 and adding the watch fails too, so watching() is
        // false; callers check it before trusting any count.
        m_watching = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN) >= 0;
    }
    ~OpenCounter() { ::close(m_fd); }
    // Copying would leave two objects that close the same descriptor.
    OpenCounter(const OpenCounter &) = delete;
    OpenCounter &operator=(const OpenCounter &) = delete;

    bool watching() const { return m_watching; }

    // Opens since the last call; the kernel may fold back-to-back ones into one.
    int take()
    {
        int opens = 0;
        // alignas lets events be read in place through reinterpret_cast, and the outer loop
        // repeats reads until the nonblocking descriptor has nothing left.
        alignas(inotify_event) char buffer[4096];
        ssize_t size = 0;
        while ((size = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            // Each record is a fixed header followed by len bytes of name, so adding both moves at
            // to the next header.
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // Events other than IN_OPEN, such as the watch being dropped when the file is
                // replaced, are read past but not counted.
                opens += (event->mask & IN_OPEN) != 0;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return opens;
    }

private:
    int m_fd = -1;
    bool m_watching = false;
};

// What stands at the file's place instead of Plasma's settings.
enum class Stranger { pipe, endlessDevice, oversized };

// Plants one of three non-Plasma objects at path and returns false if the filesystem refuses.
bool putInPlace(Stranger stranger, const QString &path)
{
    switch (stranger) {
    case Stranger::pipe:
        // Opening a named pipe for reading waits for a writer, so a reader that opened it would
        // hang.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Stranger::endlessDevice:
        // The symbolic link leads to /dev/zero, which yields zeros without end when read.
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Stranger::oversized: {
        // Says dark at the start, so reading only its first part would take that.
        const QByteArray text = kBreezeDark + QByteArray(2 * 1024 * 1024, '#');
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

// Each set() emits schemeChanged, even when the value does not change, so the combiner has to
// filter out repeats itself.
class FixedScheme final : public ColorSchemePreference
{
public:
    Scheme scheme() const override { return value; }
    void set(Scheme s)
    {
        value = s;
        emit schemeChanged();
    }
    Scheme value = Scheme::noPreference;
};

} // namespace

// Plasma's light or dark colours from its settings file, followed as Plasma rewrites it.
class TestKdeGlobalsColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void schemeOfTheFile_data();
    void schemeOfTheFile();
    void followsPlasmasSwitch();
    void onlyASmallRegularFileIsRead_data();
    void onlyASmallRegularFileIsRead();
    void otherFilesInTheFolderDoNotCauseReads();
    void firstSourceWithAPreferenceDecides();
};

void TestKdeGlobalsColorScheme::schemeOfTheFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Scheme>("scheme");
    QTest::newRow("Breeze Dark") << kBreezeDark << Scheme::dark;
    QTest::newRow("Breeze") << kBreeze << Scheme::light;
    // The colours decide over a name that says otherwise.
    QTest::newRow("dark colours, own name") << QByteArray("[General]\nColorScheme=Mine\n[Colors:Window]\nBackgroundNormal=20,20,20\n") << Scheme::dark;
    // With no window colour, the scheme name alone decides: these two rows expect OxygenDark to
    // read as dark and BreezeClassic as light.
    QTest::newRow("name only") << QByteArray("[General]\nColorScheme=OxygenDark\n") << Scheme::dark;
    QTest::newRow("light name only") << QByteArray("[General]\nColorScheme=BreezeClassic\n") << Scheme::light;
    // KConfig's [$i] and [$e] markers on the group and the key must be stripped before the
    // background is found.
    QTest::newRow("markers on group and key") << QByteArray("[Colors:Window][$i]\nBackgroundNormal[$e]=30,30,30\n") << Scheme::dark;
    // A look-and-feel package name alone gives no preference.
    QTest::newRow("other groups only") << QByteArray("[KDE]\nLookAndFeelPackage=org.kde.breezedark.desktop\n") << Scheme::noPreference;
    // Two components instead of three make no colour, and no name is there to fall back on.
    QTest::newRow("broken colour") << QByteArray("[Colors:Window]\nBackgroundNormal=20,20\n") << Scheme::noPreference;
    // Out of 0-255 is no colour: the name decides, else nothing does.
    QTest::newRow("colour above 255") << QByteArray("[General]\nColorScheme=BreezeClassic\n[Colors:Window]\nBackgroundNormal=256,256,256\n") << Scheme::light;
    QTest::newRow("negative colour") << QByteArray("[Colors:Window]\nBackgroundNormal=-1,0,0\n") << Scheme::noPreference;
    // 255 is still inside the range, so white is a valid colour and outweighs a dark name.
    QTest::newRow("white, top of the range") << QByteArray("[General]\nColorScheme=BreezeDark\n[Colors:Window]\nBackgroundNormal=255,255,255\n") << Scheme::light;
    QTest::newRow("black, bottom of the range") << QByteArray("[General]\nColorScheme=BreezeClassic\n[Colors:Window]\nBackgroundNormal=0,0,0\n") << Scheme::dark;
    // Empty text gives no preference, not an error.
    QTest::newRow("empty") << QByteArray() << Scheme::noPreference;
}

void TestKdeGlobalsColorScheme::schemeOfTheFile()
{
    QFETCH(QByteArray, text);
    QFETCH(Scheme, scheme);
    QCOMPARE(KdeGlobalsColorScheme::fromText(text), scheme);
}

void TestKdeGlobalsColorScheme::followsPlasmasSwitch()
{
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("kdeglobals"));
    KdeGlobalsColorScheme preference(path);
    // The watcher must notice the file being created, not only changes to an existing file.
    QCOMPARE(preference.scheme(), Scheme::noPreference); // no file yet
    QSignalSpy changes(&preference, &ColorSchemePreference::schemeChanged);

    QVERIFY(writeAsPlasma(path, kBreeze));
    // QTRY_COMPARE keeps running the event loop until the watcher's notice has been handled or the
    // default timeout passes.
    QTRY_COMPARE(preference.scheme(), Scheme::light);
    QVERIFY(writeAsPlasma(path, kBreezeDark));
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
    QVERIFY(writeAsPlasma(path, kBreeze));
    QTRY_COMPARE(preference.scheme(), Scheme::light);
    // Three switches, three signals: no single rename may be reported twice.
    QCOMPARE(changes.size(), 3);

    // Written in place, as other tools do.
    QFile file(path);
    // Truncating and writing keeps the same inode, which is a different kind of change from the
    // renames above.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kBreezeDark);
    file.close();
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
}

void TestKdeGlobalsColorScheme::onlyASmallRegularFileIsRead_data()
{
    QTest::addColumn<Stranger>("stranger");
    QTest::newRow("named pipe") << Stranger::pipe;
    QTest::newRow("link to /dev/zero") << Stranger::endlessDevice;
    QTest::newRow("over the size limit") << Stranger::oversized;
}

void TestKdeGlobalsColorScheme::onlyASmallRegularFileIsRead()
{
    QFETCH(Stranger, stranger);
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("kdeglobals"));
    QVERIFY(putInPlace(stranger, path));

    // With the pipe, this would hang in open; with /dev/zero, it would hang in reading. The test
    // can only proceed if the constructor reads neither.
    KdeGlobalsColorScheme preference(path); // returns at once
    QCOMPARE(preference.scheme(), Scheme::noPreference);

    // Plasma's own file, once it is back, is followed.
    QVERIFY(QFile::remove(path));
    QVERIFY(writeAsPlasma(path, kBreezeDark));
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
}

void TestKdeGlobalsColorScheme::otherFilesInTheFolderDoNotCauseReads()
{
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("kdeglobals"));
    QVERIFY(writeAsPlasma(path, kBreeze));
    KdeGlobalsColorScheme preference(path);
    QCOMPARE(preference.scheme(), Scheme::light);
    // Each change in the folder handled before the next, so none are folded into one.
    auto *folder = preference.findChild<QFileSystemWatcher *>();
    QVERIFY(folder);
    QSignalSpy folderChanges(folder, &QFileSystemWatcher::directoryChanged);
    // Created after the constructor's first read, so only opens caused by the renames below are
    // counted.
    OpenCounter opens(path);
    QVERIFY(opens.watching());

    QString other = config.filePath(QStringLiteral("otherrc"));
    QVERIFY(writeAsPlasma(other, "[General]\nA=1\n"));
    // Twenty renames of an unrelated file in the same folder; each must reach the watcher and
    // still cause no open of kdeglobals.
    for (int i = 0; i < 20; ++i) {
        const qsizetype seen = folderChanges.size();
        const QString renamed = config.filePath(QStringLiteral("otherrc%1").arg(i));
        QVERIFY(QFile::rename(other, renamed));
        other = renamed;
        // seen holds the count from before this rename, so the wait needs one fresh notice for
        // this round.
        QTRY_VERIFY(folderChanges.size() > seen);
        // take() drains everything queued since the previous call, so each round checks only its
        // own rename.
        QCOMPARE(opens.take(), 0);
    }

    // Plasma's switch is still followed.
    QVERIFY(writeAsPlasma(path, kBreezeDark));
    QTRY_COMPARE(preference.scheme(), Scheme::dark);
}

void TestKdeGlobalsColorScheme::firstSourceWithAPreferenceDecides()
{
    auto first = std::make_unique<FixedScheme>();
    auto second = std::make_unique<FixedScheme>();
    // Raw pointers are kept before the move so the test can still drive the sources once
    // FirstStatedColorScheme owns them.
    FixedScheme *xsettings = first.get();
    FixedScheme *plasma = second.get();
    std::vector<std::unique_ptr<ColorSchemePreference>> sources;
    sources.push_back(std::move(first));
    sources.push_back(std::move(second));
    // The order in the vector is the rank: the first source wins whenever it states a preference.
    FirstStatedColorScheme preference(std::move(sources));
    QSignalSpy changes(&preference, &ColorSchemePreference::schemeChanged);

    QCOMPARE(preference.scheme(), Scheme::noPreference);
    // The first source states nothing, so the second decides.
    plasma->set(Scheme::dark);
    QCOMPARE(preference.scheme(), Scheme::dark);
    xsettings->set(Scheme::light);
    QCOMPARE(preference.scheme(), Scheme::light);
    // The second source's change is not visible while the first says light, so no signal is
    // expected for it.
    plasma->set(Scheme::light); // hidden behind the first
    // Two signals so far: noPreference to dark, then dark to light.
    QCOMPARE(changes.size(), 2);
    xsettings->set(Scheme::noPreference);
    // The first source falls silent and the second is already light, so the combined value stays
    // light without a signal.
    QCOMPARE(preference.scheme(), Scheme::light);
    plasma->set(Scheme::dark);
    QCOMPARE(preference.scheme(), Scheme::dark);
    // The third signal comes from light to dark once the second source alone decides.
    QCOMPARE(changes.size(), 3);
}

QTEST_GUILESS_MAIN(TestKdeGlobalsColorScheme)
#include "test_kde_globals_color_scheme.moc"
