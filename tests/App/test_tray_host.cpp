/*
 * Runs the status icon against a real tray host and real X input. A trayer process plays the tray,
 * and an XEmbedStatusItem is installed into a StatusBarController built by TrayParts over an
 * EngineRig. Pointer and key events go through XTest on short-lived xcb connections, so they reach
 * the program by the same route as a user's. init builds the rig, parts and controller afresh for
 * every test, and cleanup destroys them, stops the tray and waits until Qt reports no tray, so
 * each test starts without one. The checks cover docking, opening and closing the popover, its X
 * window hints, and a hot key while the menu is open.
 */
#include "App/StatusBarController.h"
#include "EngineRig.h"
#include "TrayParts.h"
#include "Platform/x11/KeyCodes.h"
#include "Platform/x11/X11HotKeyGrabber.h"
#include "Platform/x11/XEmbedStatusItem.h"
#include "System/HotKeyCenter.h"
#include "System/Updater.h"
#include "support/XKeyboard.h"

#include <QApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

using namespace morvane;
using namespace morvane::test;

namespace {

// Moves the real pointer and presses its buttons through XTest.
void click(QPoint at, quint8 button)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The motion takes root, that is screen, coordinates; press and release then go to whatever
    // lies under the pointer.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, qint16(at.x()),
                        qint16(at.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip: the reply comes only after the server has handled the three fake events, so
    // disconnecting cannot drop them.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

// An X window of another program, mapped at `frame`; none when `frame` is empty.
class ForeignWindow
{
public:
    // The connection is opened even for an empty frame, so the destructor always has one to close.
    explicit ForeignWindow(QRect frame)
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (frame.isEmpty())
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        // Values go in the order of their mask bits: the background pixel, then override-redirect
        // set to 1, which keeps a window manager from placing or framing the window.
        const uint32_t values[] = {screen->white_pixel, 1};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root,
                          qint16(frame.x()), qint16(frame.y()), quint16(frame.width()),
                          quint16(frame.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_connection, m_window);
        // A round trip, so the window is mapped before the test goes on.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    // Closing the connection makes the X server destroy the window along with it.
    ~ForeignWindow() { xcb_disconnect(m_connection); }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_window = 0;
};

// The atoms of a window property, empty when it is not set.
QList<xcb_atom_t> atomsOf(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    QList<xcb_atom_t> out;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The value length is in bytes, so a property of two atoms gives 8 and two iterations.
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            out << atoms[i];
    }
    std::free(reply);
    return out;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // only_if_exists is 0, so the server creates the atom if none has that name; a failed request
    // yields 0.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : 0;
    std::free(reply);
    return a;
}

} // namespace

// The panel icon in a real tray: Debian's small tray host docked along the top of the screen.
class TestTrayHost : public QObject {
    Q_OBJECT

public:
    TestTrayHost()
    {
        // The shell outlives each test's controller, so the callback reads m_bar when it runs and
        // does nothing while it is null, as it is between cleanup and init.
        m_viewShell.onClosePopover = [this] {
            if (m_bar)
                m_bar->closePopover();
        };
    }

private slots:
    void init();
    void cleanup();
    void iconAppearsWhenATrayDoes();
    void clicksOpenAndCloseThePopover();
    void rightClickOpensTheMenu();
    void focusLossClosesThePopover();
    void clickOutsideClosesThePopover_data();
    void clickOutsideClosesThePopover();
    void escapeClosesThePopover();
    void hoverEndsWhenThePopoverCloses();
    void popoverIsAPanelPopup();
    void withoutTrayThePopoverIsAWindow();
    void hotKeyWorksWhileTheMenuHoldsTheKeyboard();

private:
    void startTray();
    // The tray running and the icon in it.
    void dockIcon()
    {
        startTray();
        // Tray first, then the icon, then up to ten seconds for the icon to land in the strip.
        m_bar->install(std::make_unique<XEmbedStatusItem>());
        QTRY_VERIFY_WITH_TIMEOUT(docked(), 10000);
    }
    QRect iconGeometry() const { return m_bar->statusItem()->geometry().value_or(QRect()); }
    // Docked: inside the tray's 120 × 28 strip at the top right of the 1280-pixel screen.
    bool docked() const { return QRect(1280 - 120, 0, 120, 28).contains(iconGeometry()); }

    // Built in init and destroyed in cleanup; the controller is made from the parts and the parts
    // from the rig.
    std::unique_ptr<EngineRig> m_rig;
    std::unique_ptr<TrayParts> m_parts;
    std::unique_ptr<StatusBarController> m_bar;
    // The trayer process, not running unless the test called startTray.
    QProcess m_tray;
    // The views' shell for the whole run, as the module keeps the first it is given: it closes
    // the popover of the test that runs.
    test::FakeShell m_viewShell;
};

void TestTrayHost::init()
{
    m_rig = std::make_unique<EngineRig>();
    ViewServices views;
    views.shell = &m_viewShell;
    m_parts = std::make_unique<TrayParts>(*m_rig, views);
    m_bar = m_parts->makeBar();
}

void TestTrayHost::cleanup()
{
    // Destroyed in reverse order of creation: the controller first, then the parts it came from,
    // then the rig.
    m_bar.reset();
    m_parts.reset();
    m_rig.reset();
    if (m_tray.state() != QProcess::NotRunning) {
        // Asks the tray to exit, then waits up to three seconds.
        m_tray.terminate();
        m_tray.waitForFinished(3000);
    }
    // Waits until Qt sees the tray gone, so the next test's checks for no tray, or for docking
    // into a new one, start clean.
    QTRY_VERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void TestTrayHost::startTray()
{
    // The top-right edge, width 120 and height 28 match the rectangle docked() tests.
    m_tray.start(QStringLiteral("trayer"),
                 {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                  QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                  QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
                  QStringLiteral("28")});
    QVERIFY(m_tray.waitForStarted());
    // A started process is not enough: the tray counts only once Qt sees it, within ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
}

void TestTrayHost::iconAppearsWhenATrayDoes()
{
    // The icon is installed while no tray runs, must still lie outside the strip after 100 ms, and
    // must then dock without a second install once the tray appears.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    m_bar->install(std::make_unique<XEmbedStatusItem>());
    QTest::qWait(100);
    QVERIFY(!docked());
    startTray();
    QTRY_VERIFY_WITH_TIMEOUT(docked(), 10000);
}

void TestTrayHost::clicksOpenAndCloseThePopover()
{
    startTray();
    m_bar->install(std::make_unique<XEmbedStatusItem>());
    QTRY_VERIFY_WITH_TIMEOUT(docked(), 10000);
    const QRect icon = iconGeometry();

    click(icon.center(), 1);
    QTRY_VERIFY(m_bar->isPopoverShown());
    QWindow *popover = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowExposed(popover));
    // Hung under the icon, inside the screen.
    QVERIFY(popover->geometry().top() > icon.bottom());
    QVERIFY(popover->screen()->geometry().contains(popover->geometry()));
    QVERIFY(popover->flags() & Qt::FramelessWindowHint);

    click(icon.center(), 1); // quick enough to count as a double click: closes all the same
    QTRY_VERIFY(!m_bar->isPopoverShown());
    // Waiting out the double-click interval plus 50 ms makes the next click a fresh single click,
    // so opening and closing are tested apart from double clicks.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(icon.center(), 1);
    QTRY_VERIFY(m_bar->isPopoverShown());
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(icon.center(), 1);
    QTRY_VERIFY(!m_bar->isPopoverShown());
}

void TestTrayHost::rightClickOpensTheMenu()
{
    startTray();
    m_bar->install(std::make_unique<XEmbedStatusItem>());
    QTRY_VERIFY_WITH_TIMEOUT(docked(), 10000);
    // Button 3 is the right button.
    click(iconGeometry().center(), 3);
    QTRY_VERIFY(m_bar->openMenu() && m_bar->openMenu()->isVisible());
    QCOMPARE(m_bar->openMenu()->actions().first()->text(), QStringLiteral("Morvane ist aus"));
    // Hidden so the menu does not linger into the next test.
    m_bar->openMenu()->hide();
}

void TestTrayHost::focusLossClosesThePopover()
{
    startTray();
    m_bar->install(std::make_unique<XEmbedStatusItem>());
    // Shown directly, without waiting for the icon to dock.
    m_bar->showPopover();
    QWindow *popover = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowActive(popover));

    QWindow other;
    other.resize(100, 100);
    // Another of the program's own windows takes the activation.
    other.show();
    other.requestActivate();
    QTRY_VERIFY(!m_bar->isPopoverShown());
    // The click on the icon that took the focus away is not a second click that reopens it.
    m_bar->clicked(QPoint(), {});
    QVERIFY(!m_bar->isPopoverShown());
    // Only that one click is swallowed; the next one reopens the popover.
    m_bar->clicked(QPoint(), {});
    QVERIFY(m_bar->isPopoverShown());
}

void TestTrayHost::clickOutsideClosesThePopover_data()
{
    QTest::addColumn<QRect>("otherWindow");
    QTest::addColumn<QPoint>("clickAt");
    // The click point lies inside the other window: x 120 is within 40 to 339, and y 600 is within
    // 500 to 699.
    QTest::newRow("another program's window") << QRect(40, 500, 300, 200) << QPoint(120, 600);
    // A null frame makes ForeignWindow map nothing, so the same point lands on the root window.
    QTest::newRow("the empty desktop") << QRect() << QPoint(120, 600);
}

void TestTrayHost::clickOutsideClosesThePopover()
{
    QFETCH(QRect, otherWindow);
    QFETCH(QPoint, clickAt);
    // Mapped before the icon docks, so it already lies under the click point.
    ForeignWindow other(otherWindow);
    dockIcon();
    m_bar->showPopover();
    QWindow *popover = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowExposed(popover));
    // The point must miss the popover, or this row would be testing a click inside it.
    QVERIFY(!popover->geometry().contains(clickAt));
    // A click inside leaves it open.
    click(popover->geometry().topLeft() + QPoint(20, 20), 1);
    // A fixed wait, because the check is that nothing happens.
    QTest::qWait(200);
    QVERIFY(m_bar->isPopoverShown());

    click(clickAt, 1);
    QTRY_VERIFY(!m_bar->isPopoverShown());
    // Nothing of ours holds the pointer afterwards: the next click reaches the desktop.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // A grab on root by another client succeeds only if no client holds the pointer, so success
    // proves the popover let go of it.
    xcb_grab_pointer_reply_t *grab = xcb_grab_pointer_reply(
        c, xcb_grab_pointer(c, 0, root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                            XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    QVERIFY(grab);
    QCOMPARE(grab->status, quint8(XCB_GRAB_STATUS_SUCCESS));
    std::free(grab);
    xcb_disconnect(c);
}

void TestTrayHost::escapeClosesThePopover()
{
    dockIcon();
    m_bar->showPopover();
    QVERIFY(QTest::qWaitForWindowActive(m_bar->popover().window()));
    test::Keyboard keyboard;
    keyboard.tap(keyboard.code(0xff1b)); // Escape
    QTRY_VERIFY(!m_bar->isPopoverShown());
}

// A control under the pointer when the popover closes is not hovered when it opens again
// with the pointer elsewhere.
void TestTrayHost::hoverEndsWhenThePopoverCloses()
{
    dockIcon();
    m_bar->showPopover();
    auto *popover = qobject_cast<QQuickWindow *>(m_bar->popover().window());
    QVERIFY(QTest::qWaitForWindowExposed(popover));
    QQuickItem *control = nullptr;
    // Breadth-first search from the content item for the first visible item with a width that has
    // a "hovering" property.
    QList<QQuickItem *> pending{popover->contentItem()};
    while (!pending.isEmpty() && !control) {
        QQuickItem *item = pending.takeFirst();
        if (item->property("hovering").isValid() && item->isVisible() && item->width() > 0)
            control = item;
        pending += item->childItems();
    }
    QVERIFY(control);
    // The control's centre, mapped to the scene and then to screen coordinates for XTest.
    const QPoint over = popover->mapToGlobal(control->mapToScene(control->boundingRect().center()).toPoint());
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Each move ends with a round trip, so the server has moved the pointer before the next step.
    const auto moveTo = [&](QPoint at) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, qint16(at.x()),
                            qint16(at.y()), 0);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    };
    moveTo(over);
    QTRY_VERIFY(control->property("hovering").toBool());

    // A click on the control, then the popover goes while the pointer is still over it.
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Lets the click take effect before the popover is closed while the pointer is still over the
    // control.
    QTest::qWait(200);
    m_bar->closePopover();
    QTRY_VERIFY(!popover->isVisible());
    const QRect screen = popover->screen()->geometry();
    // Two pixels in from the bottom-left corner of the screen.
    moveTo(QPoint(screen.left() + 2, screen.bottom() - 2));
    m_bar->showPopover();
    QVERIFY(QTest::qWaitForWindowExposed(popover));
    // 300 ms for any stale hover to show before checking that none remains.
    QTest::qWait(300);
    QVERIFY(!control->property("hovering").toBool());
    xcb_disconnect(c);
}

void TestTrayHost::popoverIsAPanelPopup()
{
    dockIcon();
    for (int opening = 0; opening < 2; ++opening) { // the hints survive a hide
        m_bar->showPopover();
        QWindow *popover = m_bar->popover().window();
        QVERIFY(QTest::qWaitForWindowExposed(popover));
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        // The popover's X window id, read through a connection of the test's own.
        const auto id = xcb_window_t(popover->winId());
        // Transient for nothing (not for a hidden window the manager cannot find).
        QVERIFY(atomsOf(c, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).isEmpty());
        const QList<xcb_atom_t> states =
            atomsOf(c, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
        QVERIFY(states.contains(atom(c, "_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(states.contains(atom(c, "_NET_WM_STATE_SKIP_PAGER")));
        QVERIFY(states.contains(atom(c, "_NET_WM_STATE_ABOVE")));
        // Compared as a whole list, so UTILITY must be the only window type.
        QCOMPARE(atomsOf(c, id, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM),
                 QList<xcb_atom_t>{atom(c, "_NET_WM_WINDOW_TYPE_UTILITY")});
        xcb_disconnect(c);
        // Closed so the second pass checks the hints after a hide and a new show.
        m_bar->closePopover();
    }
}

void TestTrayHost::withoutTrayThePopoverIsAWindow()
{
    // No tray runs in this test, so the popover has no docked icon to hang under.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    m_bar->install(std::make_unique<XEmbedStatusItem>());
    m_bar->showPopover();
    QVERIFY(m_bar->isPopoverShown());
    QWindow *window = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window has a frame, unlike the frameless popover under a docked icon.
    QVERIFY(!(window->flags() & Qt::FramelessWindowHint));
    // An ordinary window does not vanish when it loses the focus.
    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    // A fixed wait, because the check is that the popover stays open.
    QTest::qWait(100);
    QVERIFY(m_bar->isPopoverShown());
}

void TestTrayHost::hotKeyWorksWhileTheMenuHoldsTheKeyboard()
{
    // A real X grabber, so the key chord comes through the X server like a user's.
    auto grabber = x11::X11HotKeyGrabber::create();
    HotKeyCenter center(grabber.get());
    int presses = 0;
    center.onPress = [&] { ++presses; };
    // Enabled with a default-constructed HotKey; presses counts the calls of onPress.
    center.apply(true, HotKey());

    m_bar->install(std::make_unique<XEmbedStatusItem>());
    // The menu is opened directly, without a tray or a click.
    m_bar->menuRequested(QPoint());
    QMenu *menu = m_bar->openMenu();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    test::Keyboard keyboard;
    // The chord goes through the X server while the menu holds the keyboard, and exactly one press
    // must reach the center.
    keyboard.chord({test::keysym::controlL, test::keysym::superL}, *x11::xKeyCode(38));
    QTRY_COMPARE(presses, 1);
    // Hidden so the menu does not outlast the test.
    menu->hide();

}

QTEST_MAIN(TestTrayHost)
#include "test_tray_host.moc"
