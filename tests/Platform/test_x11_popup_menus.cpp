// Popup menus of other programs on a real X server of the test's own (no other test's menu
// counts there): windows made the way GTK makes its menus (override-redirect top-levels with a
// window type and _NET_WM_PID), on a connection standing in for the panel.
#include "Platform/x11/X11PopupMenuWatcher.h"
#include "Platform/x11/XcbConnection.h"
#include "support/OwnXServer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

#include <optional>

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

// Another process than this one.
constexpr quint32 kPanelPid = 1;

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
        X11PopupMenuWatcher watcher(XcbConnection::open());
        QSignalSpy shown(&watcher, &PopupMenuWatcher::menuShown);
        QSignalSpy closed(&watcher, &PopupMenuWatcher::menusClosed);
        watcher.setWatching(true);

        const quint32 window = panel.create({overrideRedirect, type, pid});
        panel.map(window);
        if (counts) {
            QTRY_COMPARE(shown.count(), 1);
        } else {
            // Another menu after it, so the window has surely been looked at.
            const quint32 menu = panel.create({true, "_NET_WM_WINDOW_TYPE_POPUP_MENU", kPanelPid});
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
        X11PopupMenuWatcher watcher(XcbConnection::open());
        QSignalSpy shown(&watcher, &PopupMenuWatcher::menuShown);
        QSignalSpy closed(&watcher, &PopupMenuWatcher::menusClosed);
        const WindowKind menu{true, "_NET_WM_WINDOW_TYPE_POPUP_MENU", kPanelPid};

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

    void withoutAServerNothingIsShown()
    {
        X11PopupMenuWatcher watcher(XcbConnection::open(":987654"));
        watcher.setWatching(true);
        QVERIFY(!watcher.isMenuShown());
    }
};

QTEST_GUILESS_MAIN(TestX11PopupMenus)
#include "test_x11_popup_menus.moc"
