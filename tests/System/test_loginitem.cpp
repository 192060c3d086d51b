/*
 * Tests switching start at login on and off through `LoginItem`, both with the real XDG autostart
 * writer and with a fake that refuses. The XDG cases write a desktop entry below the folder named
 * by XDG_CONFIG_HOME and read it back, checking the Exec quoting, the Hidden key and the failure
 * when the folder cannot be made. The refusal case checks that the reason is logged unchanged. A
 * last test checks the version text and the app's link schemes.
 */
#include "System/LoginItem.h"
#include "System/AppEnvironment.h"

#include "Platform/xdg/XdgAutostart.h"
#include "support/fakes/FakeAutostart.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace morvane;

class TestLoginItem : public QObject
{
    Q_OBJECT

private slots:
    void writesAndRemovesTheAutostartEntry()
    {
        XdgAutostart autostart(QStringLiteral("/opt/My Apps/morvane"));
        // The entry is written under $XDG_CONFIG_HOME/autostart, so these tests touch only the
        // configuration folder the environment names.
        QVERIFY(autostart.entryPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
        LoginItem item(&autostart);
        QVERIFY(!item.isEnabled());
        item.set(true);
        QVERIFY(item.isEnabled());
        QFile file(autostart.entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray entry = file.readAll();
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nType=Application\n"));
        // The program path is written quoted, so its space stays in one argument.
        QVERIFY(entry.contains("\nExec=\"/opt/My Apps/morvane\"\n"));
        item.set(false);
        QVERIFY(!QFile::exists(autostart.entryPath()));
        QVERIFY(!item.isEnabled());
        // Switching off twice is no failure.
        item.set(false);
    }

    void hiddenEntryIsOff()
    {
        XdgAutostart autostart(QStringLiteral("/usr/bin/morvane"));
        // The second argument receives error text; nullptr means it is not wanted.
        QVERIFY(autostart.setEnabled(true, nullptr));
        QFile file(autostart.entryPath());
        QVERIFY(file.open(QIODevice::Append));
        // An entry with Hidden=true counts as switched off even though the file exists.
        file.write("Hidden=true\n");
        file.close();
        QVERIFY(!autostart.isEnabled());
        // Removes the entry so later tests start clean.
        QVERIFY(autostart.setEnabled(false, nullptr));
    }

    void execArgumentQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/morvane" << "\"/usr/bin/morvane\"";
        QTest::newRow("space") << "/a b/morvane" << "\"/a b/morvane\"";
        // In the file, a quote becomes backslash-backslash-quote: the Exec escape adds one
        // backslash, and the desktop-file string escape then doubles it. A backslash thus becomes
        // four, `$` and a backtick get two each, `%` is doubled, and a newline becomes the two
        // characters backslash and n.
        QTest::newRow("quote") << "/a\"b/m" << "\"/a\\\\\"b/m\"";
        QTest::newRow("dollar and backtick") << "/a$HOME`x`/m" << "\"/a\\\\$HOME\\\\`x\\\\`/m\"";
        QTest::newRow("backslash") << "/a\\b/m" << "\"/a\\\\\\\\b/m\"";
        QTest::newRow("percent") << "/a%u/m" << "\"/a%%u/m\"";
        QTest::newRow("newline") << "/a\nb/m" << "\"/a\\nb/m\"";
    }

    void execArgumentQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(XdgAutostart::execArgument(path), exec);
    }

    void refusalIsLoggedWithItsReason()
    {
        test::FakeAutostart autostart;
        // The percent sign checks that the reason is logged as plain text, not used as a format.
        autostart.refusal = QStringLiteral("Zugriff verweigert; 100% sicher");
        LoginItem item(&autostart);
        QTest::ignoreMessage(QtWarningMsg,
                             "Morvane: Anmeldeobjekt konnte nicht geändert werden: Zugriff verweigert; 100% sicher");
        item.set(true);
        // After a refusal the item stays off.
        QVERIFY(!item.isEnabled());
    }

    void unwritableFolderIsReported()
    {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QFile blocker(config + QStringLiteral("/autostart"));
        // Clears both a file and a folder left at that path, so the blocking file can be created.
        QFile::remove(blocker.fileName());
        QDir(blocker.fileName()).removeRecursively();
        // With a file in the folder's place, the autostart folder cannot be made.
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        XdgAutostart autostart(QStringLiteral("/usr/bin/morvane"));
        QString error;
        QVERIFY(!autostart.setEnabled(true, &error));
        // The failure comes with a reason.
        QVERIFY(!error.isEmpty());
        // Removes the blocker so the autostart folder can be created again later.
        QFile::remove(blocker.fileName());
    }

    void versionText_data()
    {
        QTest::addColumn<std::optional<QString>>("shortVersion");
        QTest::addColumn<std::optional<QString>>("build");
        QTest::addColumn<QString>("text");
        // The text is "short (build)"; with neither part given, "1.0 (1)" is used.
        QTest::newRow("both") << std::optional<QString>("2.3") << std::optional<QString>("45") << "2.3 (45)";
        QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>() << "1.0 (1)";
    }

    void versionText()
    {
        QFETCH(std::optional<QString>, shortVersion);
        QFETCH(std::optional<QString>, build);
        QFETCH(QString, text);
        QCOMPARE(AppEnvironment::versionText(shortVersion, build), text);
        // The app's own version text has the same form, so it contains a parenthesis.
        QVERIFY(AppEnvironment::version().contains(u'('));
        QCOMPARE(AppEnvironment::website().scheme(), QStringLiteral("https"));
        QCOMPARE(AppEnvironment::supportMail().scheme(), QStringLiteral("mailto"));
    }
};

QTEST_GUILESS_MAIN(TestLoginItem)
#include "test_loginitem.moc"
