/*
 * Tests, against a private X server and temporary XDG folders, how installed desktop entries are
 * found and how running applications are derived from the root window's client list and from
 * running processes. It also covers which application is frontmost and how Exec lines are split
 * into words. initTestCase sets the XDG variables and a German locale, writes the entries, starts
 * a renamed copy of sleep, creates windows with WM_CLASS and optionally _NET_WM_PID, and only then
 * builds X11RunningApplications. Every slot depends on that state, and later slots rewrite the
 * root properties and the set of running processes, so each slot sets what it needs.
 */
#include "Platform/x11/X11RunningApplications.h"
#include "Platform/x11/XcbConnection.h"
#include "Platform/xdg/DesktopEntry.h"
#include "PrivateDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

using namespace morvane;
using morvane::test::PrivateDisplay;

namespace {

QStringList ids(const QList<DesktopApplication> &apps)
{
    QStringList result;
    for (const DesktopApplication &app : apps)
        result.append(app.id);
    return result;
}

QString frontID(const RunningApplications &apps)
{
    const auto front = apps.frontmost();
    return front ? front->id : QStringLiteral("<none>");
}

} // namespace

class TestRunningApplications : public QObject
{
    Q_OBJECT

private:
    PrivateDisplay m_display;   // its root window properties are ours to set
    // Shared with X11RunningApplications, which reads the same server.
    std::shared_ptr<XcbConnection> m_x;
    QTemporaryDir m_dir;
    QString m_home;     // $XDG_DATA_HOME/applications
    QString m_system;   // $XDG_DATA_DIRS/applications
    QString m_sleeperPath;
    QProcess m_sleeper;
    // Window ids from createWindow, 0 until initTestCase has run.
    quint32 m_editor = 0, m_viewer = 0, m_tool = 0, m_byPid = 0, m_unknown = 0;
    std::unique_ptr<X11RunningApplications> m_apps;

    void writeEntry(const QString &folder, const QString &relative, const QString &body)
    {
        const QString path = folder + QLatin1Char('/') + relative;
        // mkpath creates sub-folders such as vendor/ for entries given with a relative path.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body.toUtf8());
    }

    // Creates an unmapped 50x50 child of the root, and flushes so the server holds the properties
    // before the code under test queries them.
    quint32 createWindow(const QByteArray &instance, const QByteArray &windowClass, quint32 pid = 0)
    {
        xcb_connection_t *c = m_x->get();
        const quint32 window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, m_x->root(), 0, 0, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // WM_CLASS is the instance then the class, each ending in NUL and both counted: "tool" and
        // "Tool" give 10 bytes.
        const QByteArray wmClass = instance + '\0' + windowClass + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            quint32(wmClass.size()), wmClass.constData());
        // A pid of 0 means the window gets no _NET_WM_PID and can only be matched by its class.
        if (pid)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, m_x->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL,
                                32, 1, &pid);
        xcb_flush(c);
        return window;
    }

    // Replaces the root property with a list of 32-bit window ids; an empty list leaves the
    // property present but empty.
    void setRootWindows(const char *property, const QList<quint32> &windows)
    {
        xcb_change_property(m_x->get(), XCB_PROP_MODE_REPLACE, m_x->root(), m_x->atom(property), XCB_ATOM_WINDOW,
                            32, quint32(windows.size()), windows.constData());
        xcb_flush(m_x->get());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!m_display.name().isEmpty());
        m_x = XcbConnection::open(m_display.name());
        QVERIFY(m_x->isValid());
        QVERIFY(m_dir.isValid());

        m_home = m_dir.filePath(QStringLiteral("home/applications"));
        m_system = m_dir.filePath(QStringLiteral("system/applications"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("system"))));
        // The German locale makes Name[de] win, so editor is named Bearbeiter.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));

        // A program with a name of its own, so its process is recognisable.
        m_sleeperPath = m_dir.filePath(QStringLiteral("bin/morvane-test-sleeper"));
        QDir().mkpath(QFileInfo(m_sleeperPath).path());
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), m_sleeperPath));
        // The copy keeps its own file name, so its process can be matched to sleeper.desktop
        // through the executable path.
        QFile::setPermissions(m_sleeperPath, QFile::ReadOwner | QFile::ExeOwner);

        writeEntry(m_home, QStringLiteral("editor.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Editor\nName[de]=Bearbeiter\n"
                                  "Exec=editor-bin %F\nStartupWMClass=EditorMain\nIcon=accessories-text-editor\n"
                                  "\n[Desktop Action new]\nName=Other\n"));
        writeEntry(m_system, QStringLiteral("editor-helper.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Helper\nNoDisplay=true\nExec=editor-bin --helper\n"));
        writeEntry(m_system, QStringLiteral("org.example.Viewer.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Viewer\nExec=/opt/viewer/run\n"));
        writeEntry(m_system, QStringLiteral("vendor/tool.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Tool\nExec=\"/opt/My Tools/tool\" --x\n"));
        // Exec begins with env and a variable assignment, so the program is the first word after
        // them.
        writeEntry(m_system, QStringLiteral("sleeper.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Sleeper\nExec=env LANG=C %1 60\n")
                       .arg(m_sleeperPath));
        // Hidden=true in the user's folder hides the system's entry with the same id.
        writeEntry(m_home, QStringLiteral("gone.desktop"), QStringLiteral("[Desktop Entry]\nHidden=true\n"));
        writeEntry(m_system, QStringLiteral("gone.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\n"));
        writeEntry(m_home, QStringLiteral("shared.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Mine\nExec=shared\n"));
        writeEntry(m_system, QStringLiteral("shared.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=System's\nExec=shared\n"));
        writeEntry(m_system, QStringLiteral("absent.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Absent\nExec=absent\nTryExec=/nonexistent/absent\n"));
        writeEntry(m_system, QStringLiteral("link.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Link\nName=Web\nURL=https://example.org\n"));

        m_sleeper.start(m_sleeperPath, {QStringLiteral("60")});
        QVERIFY(m_sleeper.waitForStarted());

        m_editor = createWindow("editor-main", "EditorMain");
        m_viewer = createWindow("viewer", "org.example.Viewer");
        m_tool = createWindow("tool", "Tool");
        // Only this window has a pid, and its class Zzz matches no entry, so it can only be
        // matched through the process.
        m_byPid = createWindow("zzz", "Zzz", quint32(m_sleeper.processId()));
        m_unknown = createWindow("unknown", "Unknown");

        // Built last, after every entry, process and window exists.
        m_apps = std::make_unique<X11RunningApplications>(m_x);
    }

    void cleanupTestCase()
    {
        m_sleeper.kill();
        // waitForFinished reaps the killed process so it does not linger as a zombie.
        m_sleeper.waitForFinished();
    }

    void installedApplications_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");   // empty: not installed
        QTest::addColumn<bool>("regular");

        QTest::newRow("localised name") << "editor" << "Bearbeiter" << true;
        QTest::newRow("reverse-domain id") << "org.example.Viewer" << "Viewer" << true;
        // vendor/tool.desktop gives the id vendor-tool, with the folder turned into a
        // dash-separated prefix.
        QTest::newRow("sub-folder gives a prefix") << "vendor-tool" << "Tool" << true;
        // NoDisplay=true keeps the entry installed but marks it as not regular.
        QTest::newRow("not in menus") << "editor-helper" << "Helper" << false;
        // The user's folder is searched before the system's, so its "shared" entry shadows the
        // other.
        QTest::newRow("user's entry wins") << "shared" << "Mine" << true;
        QTest::newRow("hidden by the user") << "gone" << "" << false;
        QTest::newRow("TryExec missing") << "absent" << "" << false;
        QTest::newRow("not an application") << "link" << "" << false;
        QTest::newRow("unknown") << "nothing" << "" << false;
    }

    void installedApplications()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, regular);
        const auto app = m_apps->application(id);
        QCOMPARE(app.has_value(), !name.isEmpty());
        if (app) {
            QCOMPARE(app->name, name);
            QCOMPARE(app->regular, regular);
            QVERIFY(app->path.endsWith(QStringLiteral(".desktop")));
            QVERIFY(QFile::exists(app->path));
        }
    }

    void entryFieldsForTheInterface()
    {
        const auto editor = m_apps->application(QStringLiteral("editor"));
        QVERIFY(editor);
        QCOMPARE(editor->path, m_home + QStringLiteral("/editor.desktop"));
        QCOMPARE(editor->iconName, QStringLiteral("accessories-text-editor"));
    }

    void runningByWindowAndProcess()
    {
        // The unknown window matches no entry and is skipped; the sleeper then comes from its
        // process.
        setRootWindows("_NET_CLIENT_LIST", {m_viewer, m_unknown, m_editor, m_tool});
        // Windows in client-list order, then processes; the sleeper has no window listed.
        QCOMPARE(ids(m_apps->running()),
                 (QStringList{"org.example.Viewer", "editor", "vendor-tool", "sleeper"}));

        setRootWindows("_NET_CLIENT_LIST", {m_byPid});
        // With only the pid window listed, the sleeper appears once, not once for the window and
        // once for the process.
        QCOMPARE(ids(m_apps->running()), QStringList{"sleeper"});
    }

    void frontmost_data()
    {
        QTest::addColumn<int>("active");   // index into the windows below, -1 for none
        QTest::addColumn<QString>("front");
        QTest::newRow("startup class") << 0 << "editor";
        QTest::newRow("class is the id") << 1 << "org.example.Viewer";
        QTest::newRow("instance is the program") << 2 << "vendor-tool";
        QTest::newRow("by the window's process") << 3 << "sleeper";
        QTest::newRow("window of no application") << 4 << "<none>";
        QTest::newRow("no active window") << -1 << "<none>";
    }

    void frontmost()
    {
        QFETCH(int, active);
        const QList<quint32> windows{m_editor, m_viewer, m_tool, m_byPid, m_unknown};
        setRootWindows("_NET_CLIENT_LIST", windows);
        // -1 sets the property to None rather than removing it; removal is tested separately
        // below.
        setRootWindows("_NET_ACTIVE_WINDOW", {active < 0 ? quint32(XCB_WINDOW_NONE) : windows.at(active)});
        QTEST(frontID(*m_apps), "front");
    }

    void withoutActiveWindowPropertyNothingIsFront()
    {
        // Deleting the property, unlike setting it to None, leaves nothing to read.
        xcb_delete_property(m_x->get(), m_x->root(), m_x->atom("_NET_ACTIVE_WINDOW"));
        xcb_flush(m_x->get());
        QCOMPARE(frontID(*m_apps), QStringLiteral("<none>"));
    }

    void processEndsThenNotRunning()
    {
        QProcess second;
        second.start(m_sleeperPath, {QStringLiteral("60")});
        QVERIFY(second.waitForStarted());
        // An empty client list means the sleeper can only be found through its processes.
        setRootWindows("_NET_CLIENT_LIST", {});
        QCOMPARE(ids(m_apps->running()), QStringList{"sleeper"});

        m_sleeper.kill();
        m_sleeper.waitForFinished();
        // Both processes run the same executable, so the application stays running until the last
        // of them ends.
        QCOMPARE(ids(m_apps->running()), QStringList{"sleeper"});   // the second one still runs
        second.kill();
        second.waitForFinished();
        QCOMPARE(ids(m_apps->running()), QStringList{});
    }

    void newEntriesAreNoticed()
    {
        QVERIFY(!m_apps->application(QStringLiteral("late")));
        QTest::qWait(20);   // folder times have millisecond resolution here
        writeEntry(m_system, QStringLiteral("late.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Late\nExec=late\n"));
        // The entry written after the first lookup must be found without rebuilding the object.
        QVERIFY(m_apps->application(QStringLiteral("late")));
    }

    void applicationAtFile()
    {
        // A path inside the data folders gives the same id as a lookup by id would.
        QCOMPARE(m_apps->applicationAt(m_system + QStringLiteral("/vendor/tool.desktop"))->id, QStringLiteral("vendor-tool"));

        // Outside the data folders, the id is the file name without .desktop, with its dots kept.
        const QString elsewhere = m_dir.filePath(QStringLiteral("Downloads/my.App.desktop"));
        writeEntry(m_dir.path(), QStringLiteral("Downloads/my.App.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n"));
        const auto picked = m_apps->applicationAt(elsewhere);
        QVERIFY(picked);
        QCOMPARE(picked->id, QStringLiteral("my.App"));
        QCOMPARE(picked->path, elsewhere);

        // A link entry and a missing file both give nothing.
        QVERIFY(!m_apps->applicationAt(m_system + QStringLiteral("/link.desktop")));
        QVERIFY(!m_apps->applicationAt(m_dir.filePath(QStringLiteral("missing.desktop"))));
    }

    void execWords_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("words");
        // Field codes such as %U are kept as ordinary words.
        QTest::newRow("plain") << "app --new %U" << QStringList{"app", "--new", "%U"};
        QTest::newRow("quoted path") << "\"/opt/My Tools/tool\" --x" << QStringList{"/opt/My Tools/tool", "--x"};
        // Inside double quotes, a backslash before a quote yields a literal quote.
        QTest::newRow("escaped quote") << "sh -c \"echo \\\"hi\\\"\"" << QStringList{"sh", "-c", "echo \"hi\""};
        QTest::newRow("extra spaces") << "  a   b " << QStringList{"a", "b"};
        // A pair of empty quotes yields an empty word rather than nothing.
        QTest::newRow("empty quotes") << "a \"\" b" << QStringList{"a", "", "b"};
        // An empty line yields no words.
        QTest::newRow("empty") << "" << QStringList{};
    }

    void execWords()
    {
        QFETCH(QString, exec);
        QTEST(splitExec(exec), "words");
    }
};

QTEST_GUILESS_MAIN(TestRunningApplications)
#include "test_running_applications.moc"
