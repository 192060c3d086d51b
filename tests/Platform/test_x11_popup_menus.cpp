// Popup menus of other programs on a real X server of the test's own (no other test's menu
// counts there): windows made the way GTK makes its menus (override-redirect top-levels with a
// window type and _NET_WM_PID), on a connection standing in for the panel.
#include "Platform/x11/X11PopupMenuWatcher.h"
#include "Platform/x11/XcbConnection.h"
#include "support/OwnXServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

using namespace morvane;

namespace {

struct WindowKind
{
    bool overrideRedirect = true;
    QByteArray type; // empty: none set
    // The process named in _NET_WM_PID; none: not set.
    std::optional<quint32> pid;
};

// Windows of another program.
class Panel
{
public:
    Panel() : m_x(XcbConnection::open()) {}
    bool isValid() const { return m_x->isValid(); }

    quint32 create(const WindowKind &kind)
    {
        xcb_connection_t *c = m_x->get();
        const xcb_window_t window = xcb_generate_id(c);
        const quint32 values[] = {kind.overrideRedirect ? 1u : 0u};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, m_x->root(), 10, 10, 120, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, values);
        if (!kind.type.isEmpty()) {
            const quint32 type = m_x->atom(kind.type);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, m_x->atom("_NET_WM_WINDOW_TYPE"),
                                XCB_ATOM_ATOM, 32, 1, &type);
        }
        if (kind.pid) {
            const quint32 pid = *kind.pid;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, m_x->atom("_NET_WM_PID"),
                                XCB_ATOM_CARDINAL, 32, 1, &pid);
        }
        xcb_flush(c);
        return window;
    }
    void map(quint32 window) { xcb_map_window(m_x->get(), window); xcb_flush(m_x->get()); }
    void unmap(quint32 window) { xcb_unmap_window(m_x->get(), window); xcb_flush(m_x->get()); }
    void destroy(quint32 window) { xcb_destroy_window(m_x->get(), window); xcb_flush(m_x->get()); }
    // Waits until the server has done all of the above.
    void sync()
    {
        xcb_connection_t *c = m_x->get();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

private:
    std::shared_ptr<XcbConnection> m_x;
};

// A watcher on a display, and what it has told.
struct Watched
{
    explicit Watched(const QByteArray &display = {}) : watcher(XcbConnection::open(display)) {}
    X11PopupMenuWatcher watcher;
    QSignalSpy shown{&watcher, &PopupMenuWatcher::menuShown};
    QSignalSpy closed{&watcher, &PopupMenuWatcher::menusClosed};
};

// Another process than this one.
constexpr quint32 kPanelPid = 1;
const WindowKind kMenu{true, "_NET_WM_WINDOW_TYPE_POPUP_MENU", kPanelPid};

// Another program mapping and unmapping its menus as fast as the server takes it, from a thread
// of its own while the test's event loop runs.
class MenuFlood
{
public:
    explicit MenuFlood(int windows)
    {
        for (int i = 0; i < windows; ++i)
            m_windows.push_back(m_panel.create(kMenu));
    }
    ~MenuFlood() { stop(); }

    void start(std::chrono::milliseconds length)
    {
        m_thread = std::thread([this, length] {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < length.count()) {
                for (const quint32 window : m_windows)
                    m_panel.map(window);
                for (const quint32 window : m_windows)
                    m_panel.unmap(window);
                // Keeps pace with the server rather than with the socket.
                m_panel.sync();
                ++m_rounds;
            }
            m_over = true;
        });
    }
    void stop()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool isOver() const { return m_over; }
    int rounds() const { return m_rounds; }
    // Only once the flood is over.
    Panel &panel() { return m_panel; }
    quint32 window(int i) const { return m_windows.at(size_t(i)); }

private:
    Panel m_panel;
    std::vector<quint32> m_windows;
    std::thread m_thread;
    std::atomic<bool> m_over = false;
    std::atomic<int> m_rounds = 0;
};

// The longest wait between two turns of the event loop, taken by a timer.
class LongestStall
{
public:
    LongestStall()
    {
        m_clock.start();
        m_tick.setInterval(50);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.restart());
        });
        m_tick.start();
    }
    qint64 milliseconds() const { return std::max(m_longest, m_clock.elapsed()); }

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_longest = 0;
};

} // namespace

class TestX11PopupMenus : public QObject
{
    Q_OBJECT

    const test::OwnXServer m_server{QSize(320, 240)};

private slots:
    void initTestCase() { QVERIFY(m_server.isRunning()); }

    void onlyOtherProgramsMenusCount_data()
    {
        const quint32 own = quint32(QCoreApplication::applicationPid());
        QTest::addColumn<bool>("overrideRedirect");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<std::optional<quint32>>("pid");
        QTest::addColumn<bool>("counts");
        QTest::newRow("popup menu (GTK's tray menus)")
            << true << QByteArray("_NET_WM_WINDOW_TYPE_POPUP_MENU") << std::optional(kPanelPid) << true;
        QTest::newRow("drop-down menu")
            << true << QByteArray("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU") << std::optional(kPanelPid) << true;
        QTest::newRow("menu without a process")
            << true << QByteArray("_NET_WM_WINDOW_TYPE_POPUP_MENU") << std::optional<quint32>() << true;
        QTest::newRow("tooltip")
            << true << QByteArray("_NET_WM_WINDOW_TYPE_TOOLTIP") << std::optional(kPanelPid) << false;
        QTest::newRow("untyped popup") << true << QByteArray() << std::optional(kPanelPid) << false;
        QTest::newRow("this program's own menu")
            << true << QByteArray("_NET_WM_WINDOW_TYPE_POPUP_MENU") << std::optional(own) << false;
        QTest::newRow("managed window typed as a menu")
            << false << QByteArray("_NET_WM_WINDOW_TYPE_POPUP_MENU") << std::optional(kPanelPid) << false;
    }
    void onlyOtherProgramsMenusCount()
    {
        QFETCH(bool, overrideRedirect);
        QFETCH(QByteArray, type);
        QFETCH(std::optional<quint32>, pid);
        QFETCH(bool, counts);
        Panel panel;
        QVERIFY2(panel.isValid(), "no X display");
        Watched watched;
        auto &[watcher, shown, closed] = watched;
        watcher.setWatching(true);

        const quint32 window = panel.create({overrideRedirect, type, pid});
        panel.map(window);
        if (counts) {
            QTRY_COMPARE(shown.count(), 1);
        } else {
            // Another menu after it, so the window has surely been looked at.
            const quint32 menu = panel.create(kMenu);
            panel.map(menu);
            QTRY_COMPARE(shown.count(), 1);
            panel.unmap(menu);
            QTRY_COMPARE(closed.count(), 1);
            closed.clear();
        }
        QCOMPARE(watcher.isMenuShown(), counts);
        panel.unmap(window);
        panel.sync();
        QTest::qWait(100);
        QCOMPARE(closed.count(), counts ? 1 : 0);
        QVERIFY(!watcher.isMenuShown());
        panel.destroy(window);
    }

    // Shown until the last of several menus goes, whether unmapped or destroyed.
    void shownUntilTheLastMenuGoes()
    {
        Panel panel;
        QVERIFY2(panel.isValid(), "no X display");
        Watched watched;
        auto &[watcher, shown, closed] = watched;
        const WindowKind &menu = kMenu;

        // Shown before the watching starts: taken in without a signal.
        const quint32 first = panel.create(menu);
        panel.map(first);
        panel.sync();
        watcher.setWatching(true);
        QVERIFY(watcher.isMenuShown());

        const quint32 submenu = panel.create(menu);
        panel.map(submenu);
        panel.destroy(first);
        panel.sync();
        QTest::qWait(100);
        QVERIFY(watcher.isMenuShown());
        QCOMPARE(shown.count(), 0);
        QCOMPARE(closed.count(), 0);
        panel.destroy(submenu);
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!watcher.isMenuShown());

        // Not watching: nothing is seen.
        watcher.setWatching(false);
        const quint32 later = panel.create(menu);
        panel.map(later);
        panel.sync();
        QTest::qWait(100);
        QCOMPARE(shown.count(), 0);
        QVERIFY(!watcher.isMenuShown());
        panel.destroy(later);
    }

    // A program started without an X server sees no menu, even one shown on the display the
    // environment names; the same watcher on that display does.
    void onlyAServerReachedShowsMenus_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<bool>("seen");
        QTest::newRow("the panel's display") << QByteArray() << true;
        QTest::newRow("no server there") << QByteArray(":987654") << false;
    }
    void onlyAServerReachedShowsMenus()
    {
        QFETCH(QByteArray, display);
        QFETCH(bool, seen);
        Panel panel;
        QVERIFY2(panel.isValid(), "no X display");
        const quint32 menu = panel.create(kMenu);
        panel.map(menu);
        panel.sync();
        Watched watched(display);
        auto &[watcher, shown, closed] = watched;
        watcher.setWatching(true);
        QCOMPARE(watcher.isMenuShown(), seen);
        panel.destroy(menu);
        panel.sync();
        QTRY_COMPARE(closed.count(), seen ? 1 : 0);
        QCOMPARE(shown.count(), 0);
        QVERIFY(!watcher.isMenuShown());
    }

    // Another program's flood of menus neither holds up the event loop nor leaves a window
    // counted that is gone, however early it goes after being mapped.
    void aFloodOfMenusHoldsNothingUp()
    {
        Panel panel;
        QVERIFY2(panel.isValid(), "no X display");
        Watched watched;
        auto &[watcher, shown, closed] = watched;
        watcher.setWatching(true);
        // Shown all through the flood.
        const quint32 kept = panel.create(kMenu);
        panel.map(kept);
        QTRY_COMPARE(shown.count(), 1);

        MenuFlood flood(200);
        const LongestStall stall;
        flood.start(std::chrono::seconds(3));
        QTRY_VERIFY_WITH_TIMEOUT(flood.isOver(), 60000);
        flood.stop();
        QVERIFY(flood.rounds() > 0);
        // Gone after every window of the flood in the server's order: closed only when no
        // window of the flood is left counted.
        panel.unmap(kept);
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.isMenuShown(), 60000);
        QVERIFY2(stall.milliseconds() < 1000,
                 qPrintable(QStringLiteral("event loop held up %1 ms in %2 rounds")
                                .arg(stall.milliseconds())
                                .arg(flood.rounds())));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(closed.count(), 1);

        // Still following menus afterwards.
        flood.panel().map(flood.window(7));
        QTRY_COMPARE(shown.count(), 2);
        flood.panel().unmap(flood.window(7));
        QTRY_COMPARE(closed.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestX11PopupMenus)
#include "test_x11_popup_menus.moc"
