/*
 * Checks that the settings window is a single window: it is built on the first `show()`, closes
 * the popover, is centred once and then keeps wherever the user puts it. The fixture members are a
 * rig, tray parts, a status bar and the settings window, built from one another in declaration
 * order.
 */
#include "App/SettingsWindow.h"
#include "App/StatusBarController.h"
#include "EngineRig.h"
#include "TrayParts.h"
#include "support/fakes/FakeStatusItem.h"

#include <QApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

using namespace morvane;
using namespace morvane::test;

class TestSettingsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneWindowCentredOnceAndKept();

private:
    // Members are initialised in declaration order, and each one below uses the ones above it, so
    // reordering them would pass unbuilt objects.
    EngineRig m_rig;
    TrayParts m_parts{m_rig};
    std::unique_ptr<StatusBarController> m_bar = m_parts.makeBar();
    SettingsWindow m_settings{m_parts.shell, m_parts.views, m_rig.store, *m_rig.engine,
                              m_parts.updater};
};

void TestSettingsWindow::initTestCase()
{
    // Installs a fake tray item so the bar can show its popover, which the test then expects
    // `show()` to close.
    m_bar->install(std::make_unique<test::FakeStatusItem>());
}

void TestSettingsWindow::oneWindowCentredOnceAndKept()
{
    QVERIFY(!m_settings.window());
    m_bar->showPopover();
    QVERIFY(m_bar->isPopoverShown());

    m_settings.show();
    QVERIFY(!m_bar->isPopoverShown());
    RootViewWindow *host = m_settings.window();
    QVERIFY(host);
    QVERIFY(host->rootObject());
    QWindow *window = host->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->title(), QStringLiteral("Morvane – Einstellungen"));
    // Equal minimum and maximum sizes, both set to the preferred size, fix the window at one size.
    QCOMPARE(window->minimumSize(), host->preferredSize());
    QCOMPARE(window->maximumSize(), host->preferredSize());
    const QRect screen = window->screen()->availableGeometry();
    // The 1-pixel tolerance allows for rounding when the size difference between window and screen
    // is odd.
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);

    // Moved by the user, closed, shown again: the same window where it was left.
    window->setPosition(40, 60);
    // Waits until the window reports the new position, as a user's move would leave it.
    QTRY_COMPARE(window->position(), QPoint(40, 60));
    window->close();
    QTRY_VERIFY(!window->isVisible());
    m_bar->showPopover();
    m_settings.show();
    QVERIFY(!m_bar->isPopoverShown());
    // The same host and the same `QWindow` come back, rather than new ones. The kept position
    // 40,60 shows that centring happens only on the first show.
    QCOMPARE(m_settings.window(), host);
    QCOMPARE(host->window(), window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->position(), QPoint(40, 60));

    // Shown while open: stays the one window, brought to the front.
    m_settings.show();
    QTRY_VERIFY(window->isActive());
}

QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
