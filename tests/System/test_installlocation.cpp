/*
 * Tests the rules that decide whether the running program sits in an installed place, which folder
 * `make install` would use, and how the one-time question offering to move the program behaves.
 * `isInstalled` and `installFolder` are pure functions of a path, a home folder and an optional
 * install prefix, checked row by row with and without a trailing slash on the home.
 * `suggestMoveIfNeeded` gets the question and the folder opener as callbacks, so each choice can
 * be made without a window. The stored answer under `dismissedKey` is the only state these tests
 * share.
 */
#include "System/InstallLocation.h"

#include "Model/UserDefaults.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace morvane;

class TestInstallLocation : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so a "run here" answer stored by one test cannot hide the
    // question from the next, whatever order they run in.
    void init() { UserDefaults::standard().remove(InstallLocation::dismissedKey); }

    void isInstalled_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("installed");
        // Locations a package manager, Flatpak or the user's own Applications and .local folders
        // would use count as installed.
        QTest::newRow("system bin") << "/usr/bin/morvane" << true;
        QTest::newRow("local prefix") << "/usr/local/bin/morvane" << true;
        QTest::newRow("opt") << "/opt/Morvane/morvane" << true;
        QTest::newRow("flatpak") << "/app/bin/morvane" << true;
        QTest::newRow("home Applications") << "/home/u/Applications/Morvane.AppImage" << true;
        QTest::newRow("home .local") << "/home/u/.local/bin/morvane" << true;
        // Downloads, Desktop, a build tree and /tmp are places a fresh download or build lands, so
        // they count as not installed.
        QTest::newRow("Downloads") << "/home/u/Downloads/Morvane.AppImage" << false;
        QTest::newRow("Desktop") << "/home/u/Desktop/morvane" << false;
        QTest::newRow("build tree") << "/home/u/src/morvane/build/src/App/morvane" << false;
        QTest::newRow("other user's Applications") << "/home/v/Applications/morvane" << false;
        // /home/uu starts with the text "/home/u" but is not inside it, so the home is matched by
        // whole path components, not by string prefix.
        QTest::newRow("home prefix only") << "/home/uu/Applications/morvane" << false;
        // Removable media, /mnt and a mounted image are refused even when a usr/bin folder sits
        // below them.
        QTest::newRow("removable") << "/media/u/STICK/Applications/morvane" << false;
        QTest::newRow("removable, run") << "/run/media/u/STICK/usr/bin/morvane" << false;
        QTest::newRow("mnt") << "/mnt/usr/bin/morvane" << false;
        QTest::newRow("mounted image") << "/tmp/.mount_MorvaXYZ/usr/bin/morvane" << false;
        // Paths are resolved before matching: /usr/../home/u/Downloads is really Downloads, while
        // Downloads/../Applications lands in Applications.
        QTest::newRow("dot-dot out of usr") << "/usr/../home/u/Downloads/morvane" << false;
        QTest::newRow("dot-dot into Applications") << "/home/u/Downloads/../Applications/morvane" << true;
        QTest::newRow("tmp") << "/tmp/morvane" << false;
    }

    void isInstalled()
    {
        QFETCH(QString, path);
        QFETCH(bool, installed);
        // The same answer is required whether or not the home ends in a slash.
        QCOMPARE(InstallLocation::isInstalled(path, QStringLiteral("/home/u")), installed);
        QCOMPARE(InstallLocation::isInstalled(path, QStringLiteral("/home/u/")), installed);
    }

    void isInstalledUnderTheInstallPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("installed");
        QTest::newRow("prefix bin") << "/srv/tools" << "/srv/tools/bin/morvane" << true;
        // A trailing slash on the prefix still yields /srv/tools/bin.
        QTest::newRow("prefix with slash") << "/srv/tools/" << "/srv/tools/bin/morvane" << true;
        // Only the prefix's bin folder counts, not other folders under the prefix.
        QTest::newRow("outside bin") << "/srv/tools" << "/srv/tools/share/morvane" << false;
        // /srv/toolsX shares the text but not the folder, as with the home rows.
        QTest::newRow("longer name") << "/srv/tools" << "/srv/toolsX/bin/morvane" << false;
        QTest::newRow("no prefix") << "" << "/srv/tools/bin/morvane" << false;
        // A root prefix would make /bin and any other bin folder below / count, so "/" grants
        // nothing.
        QTest::newRow("root prefix is no licence") << "/" << "/bin/morvane" << false;
        QTest::newRow("dot-dot out of the prefix") << "/srv/tools" << "/srv/tools/bin/../../x/morvane" << false;
        // A prefix on removable media is refused like any removable path.
        QTest::newRow("removable prefix") << "/media/u/STICK" << "/media/u/STICK/bin/morvane" << false;
    }

    void isInstalledUnderTheInstallPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, path);
        QFETCH(bool, installed);
        QCOMPARE(InstallLocation::isInstalled(path, QStringLiteral("/home/u"), prefix), installed);
    }

    // The place `make install` uses; a prefix outside the home folder is no place the user may write to.
    void installFolder_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("folder");
        // A prefix inside the home yields its bin folder, e.g. /home/u/tools/ gives
        // /home/u/tools/bin.
        QTest::newRow("make's default") << "/home/u/.local" << "/home/u/.local/bin";
        QTest::newRow("own prefix in home") << "/home/u/tools/" << "/home/u/tools/bin";
        QTest::newRow("home itself") << "/home/u" << "/home/u/bin";
        // Prefixes outside the home, or none, fall back to home/.local/bin; /home/uu and a dot-dot
        // escape count as outside.
        QTest::newRow("system prefix") << "/usr/local" << "/home/u/.local/bin";
        QTest::newRow("none") << "" << "/home/u/.local/bin";
        QTest::newRow("another user's home") << "/home/uu/.local" << "/home/u/.local/bin";
        QTest::newRow("dot-dot out of home") << "/home/u/../v/.local" << "/home/u/.local/bin";
    }

    void installFolder()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, folder);
        QCOMPARE(InstallLocation::installFolder(prefix, QStringLiteral("/home/u")), folder);
        QCOMPARE(InstallLocation::installFolder(prefix, QStringLiteral("/home/u/")), folder);
    }

    void aQuitWhileAskingStoresNothing()
    {
        QString opened;
        // Returns true here and in the open-folder case and false for "run here" and installed
        // programs, so true goes with the choices that end the program.
        QVERIFY(InstallLocation::suggestMoveIfNeeded(QStringLiteral("/home/u/Downloads/morvane"), QStringLiteral("/home/u"),
                                                     QStringLiteral("/home/u"),
                                                     [](const QString &, const QString &) { return InstallLocation::Choice::quit; },
                                                     [&](const QString &folder) { opened = folder; }));
        // Quitting opens no folder.
        QVERIFY(opened.isEmpty());
        // Quitting stores no answer, so the question comes again at the next start.
        QVERIFY(!UserDefaults::standard().contains(InstallLocation::dismissedKey));
    }

    // Installed under either home: the session's ($HOME) or the user database's.
    void installedAsksNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("system") << "/usr/bin/morvane";
        // The session home is /srv/session and the user database home is /home/u; a .local/bin
        // under either counts as installed.
        QTest::newRow("session home") << "/srv/session/.local/bin/morvane";
        QTest::newRow("user database home") << "/home/u/.local/bin/morvane";
    }

    void installedAsksNothing()
    {
        QFETCH(QString, path);
        int asked = 0;
        QVERIFY(!InstallLocation::suggestMoveIfNeeded(path, QStringLiteral("/srv/session"), QStringLiteral("/home/u"),
                                                      [&](const QString &, const QString &) {
                                                          ++asked;
                                                          return InstallLocation::Choice::runHere;
                                                      },
                                                      [](const QString &) {}));
        // An installed program is never asked.
        QCOMPARE(asked, 0);
    }

    void runHereIsRememberedForGood()
    {
        int asked = 0;
        const auto ask = [&](const QString &, const QString &) { ++asked; return InstallLocation::Choice::runHere; };
        const QString program = QStringLiteral("/home/u/Downloads/morvane");
        QVERIFY(!InstallLocation::suggestMoveIfNeeded(program, QStringLiteral("/home/u"), QStringLiteral("/home/u"), ask,
                                                      [](const QString &) {}));
        QCOMPARE(asked, 1);
        // "Run here" is stored as true under `dismissedKey`.
        QCOMPARE(UserDefaults::standard().value(InstallLocation::dismissedKey).toBool(), true);
        // A different, also uninstalled path asks nothing once the answer is stored: the dismissal
        // is not tied to one path.
        QVERIFY(!InstallLocation::suggestMoveIfNeeded(QStringLiteral("/tmp/elsewhere"), QStringLiteral("/home/u"),
                                                      QStringLiteral("/home/u"), ask, [](const QString &) {}));
        QCOMPARE(asked, 1);
    }

    // The question names the program's own folder and offers make install's place in the
    // session's home, which the first button creates and opens; the user database's home
    // (here another folder) is never written to.
    void openFolderCreatesItInTheSessionHomeAndQuits()
    {
        // Real temporary folders, because this choice creates a folder on disk.
        QTemporaryDir session;
        QTemporaryDir database;
        QString here;
        QString offered;
        QString opened;
        QVERIFY(InstallLocation::suggestMoveIfNeeded(session.path() + QStringLiteral("/src/morvane/build/morvane"),
                                                     session.path(), database.path(),
                                                     [&](const QString &where, const QString &folder) {
                                                         here = where;
                                                         offered = folder;
                                                         return InstallLocation::Choice::openFolderAndQuit;
                                                     },
                                                     [&](const QString &folder) { opened = folder; }));
        // The first callback argument is the folder holding the program, i.e. the path with its
        // file name removed.
        QCOMPARE(here, session.path() + QStringLiteral("/src/morvane/build"));
        // The offered folder is the session home's .local/bin, matching `installFolder` with no
        // prefix.
        QCOMPARE(offered, session.path() + QStringLiteral("/.local/bin"));
        QCOMPARE(opened, offered);
        QVERIFY(QDir(opened).exists());
        // The user database's home stays empty.
        QVERIFY(QDir(database.path()).isEmpty());
        // Opening the folder stores no dismissal, just as quitting does.
        QVERIFY(!UserDefaults::standard().contains(InstallLocation::dismissedKey));
    }
};

// Builds a main without a GUI application.
QTEST_GUILESS_MAIN(TestInstallLocation)
#include "test_installlocation.moc"
