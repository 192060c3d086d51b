#include "App/SettingsWindow.h"
#include "App/StatusBarController.h"
#include "EngineRig.h"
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
    EngineRig m_rig; // supplies the platform fakes for the shared engine
};

void TestSettingsWindow::initTestCase()
{
    JiggleEngine::createShared(m_rig.platform);
    StatusBarController::shared().install(std::make_unique<test::FakeStatusItem>());
}

void TestSettingsWindow::oneWindowCentredOnceAndKept()
{
    QVERIFY(!SettingsWindow::window());
    StatusBarController::shared().showPopover();
    QVERIFY(StatusBarController::shared().isPopoverShown());

    SettingsWindow::show();
    QVERIFY(!StatusBarController::shared().isPopoverShown());
    RootViewWindow *host = SettingsWindow::window();
    QVERIFY(host);
    QVERIFY(host->rootObject());
    QWindow *window = host->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->title(), QStringLiteral("Morvane – Einstellungen"));
    QCOMPARE(window->minimumSize(), host->preferredSize());
    QCOMPARE(window->maximumSize(), host->preferredSize());
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);

    // Moved by the user, closed, shown again: the same window where it was left.
    window->setPosition(40, 60);
    QTRY_COMPARE(window->position(), QPoint(40, 60));
    window->close();
    QTRY_VERIFY(!window->isVisible());
    StatusBarController::shared().showPopover();
    SettingsWindow::show();
    QVERIFY(!StatusBarController::shared().isPopoverShown());
    QCOMPARE(SettingsWindow::window(), host);
    QCOMPARE(host->window(), window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->position(), QPoint(40, 60));

    // Shown while open: stays the one window, brought to the front.
    SettingsWindow::show();
    QTRY_VERIFY(window->isActive());
}

QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
