#include "App/StatusBarController.h"
#include "App/ViewHost.h"
#include "EngineRig.h"
#include "Platform/x11/KeyCodes.h"
#include "Platform/x11/X11HotKeyGrabber.h"
#include "System/HotKeyCenter.h"
#include "System/Updater.h"
#include "support/XKeyboard.h"

#include <QApplication>
#include <QProcess>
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
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, qint16(at.x()),
                        qint16(at.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

} // namespace

// The panel icon in a real tray: Debian's small tray host docked along the top of the screen.
class TestTrayHost : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void iconAppearsWhenATrayDoes();
    void clicksOpenAndCloseThePopover();
    void rightClickOpensTheMenu();
    void focusLossClosesThePopover();
    void withoutTrayThePopoverIsAWindow();
    void hotKeyWorksWhileTheMenuHoldsTheKeyboard();

private:
    void startTray();
    QRect iconGeometry() const { return m_bar->statusItem()->geometry(); }
    // Docked: inside the tray's 120 × 28 strip at the top right of the 1280-pixel screen.
    bool docked() const { return QRect(1280 - 120, 0, 120, 28).contains(iconGeometry()); }

    std::unique_ptr<EngineRig> m_rig;
    Updater m_updater;
    ViewHost m_host;
    std::unique_ptr<StatusBarController> m_bar;
    QProcess m_tray;
};

void TestTrayHost::init()
{
    m_rig = std::make_unique<EngineRig>();
    m_bar = std::make_unique<StatusBarController>(m_rig->store, *m_rig->engine, m_rig->stats,
                                                  m_updater, m_host, m_rig->clock);
}

void TestTrayHost::cleanup()
{
    m_bar.reset();
    m_rig.reset();
    if (m_tray.state() != QProcess::NotRunning) {
        m_tray.terminate();
        m_tray.waitForFinished(3000);
    }
    QTRY_VERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void TestTrayHost::startTray()
{
    m_tray.start(QStringLiteral("trayer"),
                 {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                  QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                  QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
                  QStringLiteral("28")});
    QVERIFY(m_tray.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
}

void TestTrayHost::iconAppearsWhenATrayDoes()
{
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    m_bar->install();
    QTest::qWait(100);
    QVERIFY(!docked());
    startTray();
    QTRY_VERIFY_WITH_TIMEOUT(docked(), 10000);
}

void TestTrayHost::clicksOpenAndCloseThePopover()
{
    startTray();
    m_bar->install();
    QTRY_VERIFY_WITH_TIMEOUT(docked(), 10000);
    const QRect icon = iconGeometry();

    click(icon.center(), 1);
    QTRY_VERIFY(m_bar->isPopoverShown());
    QQuickWindow *popover = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowExposed(popover));
    // Hung under the icon, inside the screen.
    QVERIFY(popover->geometry().top() > icon.bottom());
    QVERIFY(popover->screen()->geometry().contains(popover->geometry()));
    QVERIFY(popover->flags() & Qt::FramelessWindowHint);

    click(icon.center(), 1); // quick enough to count as a double click: closes all the same
    QTRY_VERIFY(!m_bar->isPopoverShown());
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
    m_bar->install();
    QTRY_VERIFY_WITH_TIMEOUT(docked(), 10000);
    click(iconGeometry().center(), 3);
    QTRY_VERIFY(m_bar->openMenu() && m_bar->openMenu()->isVisible());
    QCOMPARE(m_bar->openMenu()->actions().first()->text(), QStringLiteral("Morvane ist aus"));
    m_bar->openMenu()->hide();
}

void TestTrayHost::focusLossClosesThePopover()
{
    startTray();
    m_bar->install();
    m_bar->showPopover();
    QQuickWindow *popover = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowActive(popover));

    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    QTRY_VERIFY(!m_bar->isPopoverShown());
    // The click on the icon that took the focus away is not a second click that reopens it.
    m_bar->clicked(QSystemTrayIcon::Trigger, {});
    QVERIFY(!m_bar->isPopoverShown());
    m_bar->clicked(QSystemTrayIcon::Trigger, {});
    QVERIFY(m_bar->isPopoverShown());
}

void TestTrayHost::withoutTrayThePopoverIsAWindow()
{
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    m_bar->install();
    m_bar->showPopover();
    QVERIFY(m_bar->isPopoverShown());
    QQuickWindow *window = m_bar->popover().window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!(window->flags() & Qt::FramelessWindowHint));
    // An ordinary window does not vanish when it loses the focus.
    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    QTest::qWait(100);
    QVERIFY(m_bar->isPopoverShown());
}

void TestTrayHost::hotKeyWorksWhileTheMenuHoldsTheKeyboard()
{
    auto grabber = x11::X11HotKeyGrabber::create();
    HotKeyCenter &center = HotKeyCenter::shared();
    center.setGrabber(grabber.get());
    int presses = 0;
    center.onPress = [&] { ++presses; };
    center.apply(true, HotKey());

    m_bar->install();
    m_bar->clicked(QSystemTrayIcon::Context, {});
    QMenu *menu = m_bar->openMenu();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    test::Keyboard keyboard;
    keyboard.chord({test::keysym::controlL, test::keysym::superL}, *x11::xKeyCode(38));
    QTRY_COMPARE(presses, 1);
    menu->hide();

    center.unregister();
    center.onPress = nullptr;
    center.setGrabber(nullptr);
}

QTEST_MAIN(TestTrayHost)
#include "test_tray_host.moc"
