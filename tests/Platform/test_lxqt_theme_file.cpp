/*
 * Tests that the watcher of LXQt theme files emits panelMayHaveRestyled when the user's or the
 * system's lxqt.conf changes. The changes covered are being renamed over, being rewritten in
 * place, and appearing together with their folder after watching has begun. renameOver writes a
 * .new file beside the target, creating folders as needed, and renames it into place as LXQt does.
 * A second test checks that other files written into the same folder emit nothing, while a change
 * of the theme file emits exactly once.
 */
#include "Platform/xdg/LxqtThemeFile.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace morvane;

namespace {

// Writes `text` the way LXQt's settings do: a new file renamed over the old one.
bool renameOver(const QString &file, const QByteArray &text)
{
    // The scratch file sits in the target's folder, so the rename stays on one filesystem and
    // replaces the target in one step.
    const QString scratch = file + QStringLiteral(".new");
    QFile out(scratch);
    // mkpath creates missing parent folders, so the helper can also make the user's lxqt folder
    // when a row starts without it.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !out.open(QIODevice::WriteOnly)
        || out.write(text) != text.size())
        return false;
    out.close();
    // POSIX rename replaces an existing target and fails across filesystems.
    return ::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(file).constData()) == 0;
}

} // namespace

class TestLxqtThemeFile : public QObject
{
    Q_OBJECT

private slots:
    void changesOfTheFileAreHeard_data();
    void changesOfTheFileAreHeard();
    void otherFilesBesideItChangeNothing();
};

void TestLxqtThemeFile::changesOfTheFileAreHeard_data()
{
    // The columns say whether home/.config/lxqt exists, whether the user's lxqt.conf exists before
    // the watcher starts, and whether the system file or the user file is changed.
    QTest::addColumn<bool>("userFolderAtStart");
    QTest::addColumn<bool>("userFileAtStart");
    QTest::addColumn<bool>("systemFile");
    QTest::newRow("the user's file renamed over") << true << true << false;
    // This row starts like the first; the body chooses writing in place because this row's tag
    // contains "in place", so renaming the tag changes what is tested.
    QTest::newRow("the user's file written anew in place") << true << true << false;
    QTest::newRow("the user's file appears") << true << false << false;
    // Only home/.config exists, so both the lxqt folder and the file inside it appear after the
    // watcher is built.
    QTest::newRow("the user's folder and file appear") << false << false << false;
    QTest::newRow("the system's file renamed over") << true << true << true;
}

void TestLxqtThemeFile::changesOfTheFileAreHeard()
{
    QFETCH(bool, userFolderAtStart);
    QFETCH(bool, userFileAtStart);
    QFETCH(bool, systemFile);
    QTemporaryDir root;
    const QString user = root.filePath(QStringLiteral("home/.config/lxqt/lxqt.conf"));
    const QString system = root.filePath(QStringLiteral("usr/share/lxqt/lxqt.conf"));
    // The system file always exists before the watcher, whatever the row.
    QVERIFY(renameOver(system, "[General]\ntheme=Clearlooks\n"));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("home/.config"))));
    if (userFolderAtStart)
        QVERIFY(QDir().mkpath(QFileInfo(user).absolutePath()));
    if (userFileAtStart)
        QVERIFY(renameOver(user, "[General]\n__userfile__=true\n"));

    // The user's path comes first, then the system's.
    LxqtThemeFile file({user, system});
    QSignalSpy restyled(&file, &PanelStyleSignals::panelMayHaveRestyled);
    const QString changed = systemFile ? system : user;
    if (QByteArray(QTest::currentDataTag()).contains("in place")) {
        // As `sed … > lxqt.conf` does.
        QFile out(changed);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(out.write("[General]\n__userfile__=true\ntheme=dark\n") > 0);
        out.close();
    } else {
        QVERIFY(renameOver(changed, "[General]\n__userfile__=true\ntheme=dark\n"));
    }
    // The 10-second timeout allows for slow filesystem notices; one signal is needed, and more are
    // allowed.
    QTRY_VERIFY_WITH_TIMEOUT(!restyled.isEmpty(), 10000);

    // And back.
    const qsizetype before = restyled.size();
    QVERIFY(renameOver(changed, "[General]\n__userfile__=true\ntheme=Clearlooks\n"));
    QTRY_VERIFY_WITH_TIMEOUT(restyled.size() > before, 10000);
}

void TestLxqtThemeFile::otherFilesBesideItChangeNothing()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("lxqt"));
    const QString conf = folder + QStringLiteral("/lxqt.conf");
    QVERIFY(renameOver(conf, "[General]\ntheme=Clearlooks\n"));
    LxqtThemeFile file({conf});
    QSignalSpy restyled(&file, &PanelStyleSignals::panelMayHaveRestyled);

    // The panel writes its own settings beside the theme file.
    QFileSystemWatcher seen({folder});
    QSignalSpy folderChanged(&seen, &QFileSystemWatcher::directoryChanged);
    QVERIFY(renameOver(folder + QStringLiteral("/panel.conf"), "[panel1]\nposition=Bottom\n"));
    QVERIFY(renameOver(folder + QStringLiteral("/session.conf"), "[General]\n"));
    QTRY_VERIFY_WITH_TIMEOUT(!folderChanged.isEmpty(), 10000);
    // The wait gives the watcher under test time to handle the same notices before the test
    // asserts that nothing was emitted.
    QTest::qWait(100); // the same news reaches the watcher under test
    QCOMPARE(restyled.size(), 0);

    // While a change of the theme file itself is heard, once.
    QVERIFY(renameOver(conf, "[General]\ntheme=dark\n"));
    QTRY_COMPARE_WITH_TIMEOUT(restyled.size(), 1, 10000);
    QTest::qWait(100);
    // Still one after a further 100 ms, so a late second emission for the same rename would fail
    // here.
    QCOMPARE(restyled.size(), 1);
}

QTEST_GUILESS_MAIN(TestLxqtThemeFile)
#include "test_lxqt_theme_file.moc"
