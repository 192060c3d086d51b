// The room a root view's window has on its screen, and the popover's and settings window's
// height limits following their real window on the test's X server.
#include "UI/WindowRoom.h"

#include "UI/RootViewFrame.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QScreen>
#include <QtTest>

using namespace morvane;

// Checks WindowRoom::room and WindowRoom::limit as plain functions of their inputs. It then checks
// RootViewFrame's height limits on a real window that the test moves and hides.
class TestWindowRoom : public QObject
{
    Q_OBJECT

private slots:
    // Each Room holds two heights. The first is the available height less the frame's top and
    // bottom. The second is the room from the window's top down to the available bottom, which the
    // rows show capped at the first and at zero.
    void room_data()
    {
        using Room = WindowRoom::Room;
        QTest::addColumn<std::optional<QRect>>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<std::optional<int>>("top");
        QTest::addColumn<std::optional<Room>>("room");
        const std::optional<QRect> plain = QRect(0, 0, 1280, 800);
        const std::optional<QRect> underPanel = QRect(0, 32, 1280, 768);
        // With no top, as for a hidden window, the room below equals the whole.
        const std::optional<int> hidden;
        const QMargins decorated(2, 30, 2, 4);
        QTest::newRow("no screen") << std::optional<QRect>() << QMargins() << hidden << std::optional<Room>();
        QTest::newRow("hidden, no frame") << plain << QMargins() << hidden << std::optional(Room{800, 800});
        // 800 less the 30 of title bar and the 4 of bottom border leaves 766.
        QTest::newRow("title bar and border") << plain << decorated << hidden << std::optional(Room{766, 766});
        QTest::newRow("shown at 80 without a tray") << plain << QMargins() << std::optional(80) << std::optional(Room{800, 720});
        // Below a top at 80 lie 720 pixels; less the 4 of bottom border, that leaves 716.
        QTest::newRow("decorated, shown at 80") << plain << decorated << std::optional(80) << std::optional(Room{766, 716});
        // The available area ends at 32 + 768 = 800, so a top at 36 leaves 764.
        QTest::newRow("under a top panel") << underPanel << QMargins() << std::optional(36) << std::optional(Room{768, 764});
        // The 800 below a top at 0 is capped at the 768 the area holds.
        QTest::newRow("above the panel's edge") << underPanel << QMargins() << std::optional(0) << std::optional(Room{768, 768});
        // The second screen's area ends at 800 + 1080 = 1880, so a top at 1000 leaves 880.
        QTest::newRow("second screen below") << std::optional<QRect>(QRect(0, 800, 1920, 1080)) << QMargins()
                                             << std::optional(1000) << std::optional(Room{1080, 880});
        // A top past the area's end leaves 0, not −100.
        QTest::newRow("past the bottom") << plain << QMargins() << std::optional(900) << std::optional(Room{800, 0});
    }

    void room()
    {
        QFETCH(std::optional<QRect>, available);
        QFETCH(QMargins, frame);
        QFETCH(std::optional<int>, top);
        QFETCH(std::optional<WindowRoom::Room>, room);
        QCOMPARE(WindowRoom::room(available, frame, top), room);
    }

    // The view's own margin applies to the whole screen; below the window's top there is none
    // to spare, so a window placed in the middle keeps its size and one placed low shrinks.
    void limit_data()
    {
        using Room = WindowRoom::Room;
        QTest::addColumn<bool>("popover");
        QTest::addColumn<std::optional<Room>>("room");
        QTest::addColumn<qreal>("limit");
        // The popover keeps 24 from the whole screen: 800 − 24 = 776, which is less than the 800
        // below its top.
        QTest::newRow("popover, whole screen") << true << std::optional(Room{800, 800}) << 776.0;
        // At 80 only 720 lie below the top; that is smaller than 776, so it becomes the limit.
        QTest::newRow("popover placed at 80") << true << std::optional(Room{800, 720}) << 720.0;
        // With no room at all, the popover is still expected to get 776, as on a whole 800 screen.
        QTest::newRow("popover without a screen") << true << std::optional<Room>() << 776.0;
        // Settings keeps 80 from the whole screen: 800 − 80 = 720.
        QTest::newRow("settings, whole screen") << false << std::optional(Room{800, 800}) << 720.0;
        // Placed low, the 300 below its top is smaller than 720 and becomes the limit.
        QTest::newRow("settings placed low") << false << std::optional(Room{800, 300}) << 300.0;
    }

    void limit()
    {
        QFETCH(bool, popover);
        QFETCH(std::optional<WindowRoom::Room>, room);
        QFETCH(qreal, limit);
        const RootViewLayout &layout = popover ? RootViewLayout::popover() : RootViewLayout::settings();
        const auto rule = [&layout](std::optional<qreal> visible) { return layout.maxHeight(visible); };
        QCOMPARE(WindowRoom::limit(rule, room), limit);
    }

    // The window placed low on the screen: the limit leaves it on screen, and follows it up.
    void limitsFollowTheWindow()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QRasterWindow window;
        // Kept out of the window manager's hands, the window gets no frame and sits exactly at the
        // geometry set, 300 below the available top.
        window.setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        window.setGeometry(0, available.top() + 300, 368, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        RootViewFrame popover(RootViewFrame::Popover);
        RootViewFrame settings(RootViewFrame::Settings);
        // With no window set yet, the popover's limit is the whole screen less its 24.
        QCOMPARE(popover.maxHeight(), available.height() - 24.0);
        popover.setWindow(&window);
        settings.setWindow(&window);
        // The 300 pixels left below the top are less than either view's whole-screen limit, so
        // both views take it.
        QCOMPARE(popover.maxHeight(), available.height() - 300.0);
        QCOMPARE(settings.maxHeight(), available.height() - 300.0);

        window.setY(available.top());
        // The move reaches the frames through window events, hence the waiting compare. At the
        // top, the popover returns to height − 24 and settings takes height − 80.
        QTRY_COMPARE(popover.maxHeight(), available.height() - 24.0);
        QCOMPARE(settings.maxHeight(), available.height() - 80.0);

        // Hidden, it may be placed anew: the whole screen counts.
        window.setY(available.top() + 500);
        QTRY_COMPARE(popover.maxHeight(), available.height() - 500.0);
        // Once hidden, the window's position no longer counts, and the limit is the whole screen's
        // again.
        window.hide();
        QTRY_COMPARE(popover.maxHeight(), available.height() - 24.0);
    }
};

// A GUI application is needed, since the test uses a screen and a shown window.
QTEST_MAIN(TestWindowRoom)
#include "test_window_room.moc"
