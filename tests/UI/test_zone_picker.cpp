// The zone picker: selection arithmetic on displays around the main one, the flash's timing,
// and the real overlay windows on an X server of the test's own.
#include "UI/ZonePicker.h"
#include "support/fakes/FakeShell.h"
#include "UI/ZoneSelectView.h"
#include "UI/ZoneSelection.h"
#include "support/OwnXServer.h"
#include "support/fakes/FakeCompositingManager.h"
#include "support/fakes/FakeDisplayLayout.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace morvane;

namespace {

// Only this id is given to the fake layout, so it names the one connected display. Zones on the
// other id have no screen in the overlay tests.
const QString mainUuid = QStringLiteral("0A1B2C3D-0000-4000-8000-000000000001");
const QString otherUuid = QStringLiteral("0A1B2C3D-0000-4000-8000-000000000002");

// The picker's windows() lists only ZoneSelectView overlays, so flash windows are found by type
// among all top-level windows.
QList<ZoneFlashView *> flashWindows()
{
    QList<ZoneFlashView *> out;
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (auto *flash = qobject_cast<ZoneFlashView *>(w))
            out.append(flash);
    }
    return out;
}

bool near(double a, double b)
{
    // Fractions come from divisions such as 144 / 1440, so they are compared within a small
    // tolerance rather than exactly.
    return std::abs(a - b) < 1e-9;
}

// A desktop window in two plain colours, left and right, for the overlays to cover.
class Backdrop final : public QRasterWindow
{
public:
    static QColor left() { return {200, 40, 40}; }
    static QColor right() { return {40, 40, 200}; }

    // Sized to the primary screen and kept from the window manager, so the two halves fill the
    // screen without decoration.
    Backdrop()
    {
        setFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(0, 0, width() / 2, height(), left());
        // The right half takes width − width / 2, so an odd width leaves no unpainted column.
        p.fillRect(width() / 2, 0, width() - width() / 2, height(), right());
    }
};

// What the X server shows at a point of the screen: what a user sees without compositing.
QColor shownAt(QPoint point)
{
    // Window 0 grabs the whole screen, including every window above the backdrop as the server
    // shows it.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(point);
}

// `over` drawn at this opacity on `under`.
QColor blended(QColor under, QColor over, double opacity)
{
    // Each channel is mixed linearly and rounded. Backdrop::left() under black at 0.45 gives 200 ×
    // 0.55 = 110 and 40 × 0.55 = 22, so (110, 22, 22).
    const auto mix = [&](int a, int b) { return int(std::lround(a * (1 - opacity) + b * opacity)); };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()),
                  mix(under.blue(), over.blue()));
}

bool looksLike(QColor seen, QColor expected)
{
    // A tolerance of 3 per channel lets the painted overlay round differently from this
    // calculation.
    return std::abs(seen.red() - expected.red()) <= 3 && std::abs(seen.green() - expected.green()) <= 3
           && std::abs(seen.blue() - expected.blue()) <= 3;
}

QByteArray describe(QColor seen, QColor expected)
{
    // The failure message for QVERIFY2, naming both colours.
    return QStringLiteral("seen %1, expected %2").arg(seen.name(), expected.name()).toUtf8();
}

} // namespace

// One picker, built on the fakes in initTestCase, serves every test function. init resets the
// counters, results and compositing state, and cleanup ends any picking, so each function starts
// with the picker idle.
class TestZonePicker : public QObject
{
    Q_OBJECT

    test::FakeDisplayLayout m_layout;
    // As on Xvfb, which runs no compositing manager.
    test::FakeCompositingManager m_compositing;
    // Its popover callbacks, set in initTestCase, count into m_closed and m_shown.
    test::FakeShell m_shell;
    ZonePicker *m_picker = nullptr;
    int m_closed = 0;
    int m_shown = 0;
    // Every completion's argument, in call order; an empty optional is how a cancelled picking
    // reports.
    QList<std::optional<ZoneConfig>> m_results;

    ZonePicker::Completion record()
    {
        return [this](const std::optional<ZoneConfig> &zone) { m_results.append(zone); };
    }

    ZoneSelectView *onlyWindow()
    {
        const auto windows = m_picker->windows();
        // Null unless there is exactly one overlay, so tests using it rely on the test server
        // having one screen and check the pointer.
        return windows.size() == 1 ? windows.first() : nullptr;
    }

    // Begins and waits until the overlays are open (they wait for the screen to settle first).
    bool beginPicking(const std::optional<ZoneConfig> &current)
    {
        m_picker->begin(current, record());
        // False if no overlay opened within QTest::qWaitFor's default timeout.
        return QTest::qWaitFor([this] { return !m_picker->windows().isEmpty(); });
    }

    void drag(ZoneSelectView *view, QPoint from, QPoint to)
    {
        // Sends a press, a move through the midpoint, a move to the end and a release there, so
        // the view sees the drag in motion before it ends.
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }

    void finishAll()
    {
        // Escape on an overlay cancels; with no picking under way, nothing is sent.
        if (m_picker->isPicking())
            QTest::keyClick(m_picker->windows().first(), Qt::Key_Escape);
        QTRY_VERIFY(!m_picker->isPicking());
    }

private slots:
    void initTestCase()
    {
        // The display of the fake layout is the test server's one screen.
        m_layout.list = {DisplayInfo{1, mainUuid, QRectF(QGuiApplication::primaryScreen()->geometry())}};
        m_shell.onClosePopover = [this] { ++m_closed; };
        m_shell.onShowPopover = [this] { ++m_shown; };
        m_compositing.running = false;
        m_picker = new ZonePicker(m_shell, &m_layout, &m_compositing, this);
    }

    void init()
    {
        // Reset here because one test switches compositing on.
        m_compositing.running = false;
        m_closed = m_shown = 0;
        m_results.clear();
    }

    void cleanup()
    {
        // A picking may still be waiting for its overlays, and finishAll would then have no window
        // to send Escape to. So it first waits until the picking has ended or the overlays exist.
        QTRY_VERIFY(!m_picker->isPicking() || !m_picker->windows().isEmpty());
        finishAll();
    }

    // --- arithmetic ---

    void selectionBecomesFractionsAndBack_data()
    {
        QTest::addColumn<QRectF>("bounds");
        // The coordinates are relative to the overlay's own top-left corner, so a display's
        // negative origin never enters the fractions.
        QTest::addColumn<QRectF>("selection"); // in the overlay's view coordinates
        QTest::addColumn<QRectF>("fractions");
        // 960 / 1920 gives 0.5 from the left and 0.5 of the width; 1080 / 1080 is the full height.
        QTest::newRow("right of main") << QRectF(1440, 0, 1920, 1080) << QRectF(960, 0, 960, 1080)
                                       << QRectF(0.5, 0, 0.5, 1);
        QTest::newRow("left of main") << QRectF(-1280, 0, 1280, 1024) << QRectF(0, 512, 640, 256)
                                      << QRectF(0, 0.5, 0.5, 0.25);
        QTest::newRow("above main") << QRectF(0, -1080, 1920, 1080) << QRectF(480, 270, 960, 540)
                                    << QRectF(0.25, 0.25, 0.5, 0.5);
        // 600 / 1200 gives 0.5 down and half the height, whatever the display's negative origin.
        QTest::newRow("left and above") << QRectF(-1920, -200, 1920, 1200) << QRectF(0, 600, 1920, 600)
                                        << QRectF(0, 0.5, 1, 0.5);
    }

    void selectionBecomesFractionsAndBack()
    {
        QFETCH(QRectF, bounds);
        QFETCH(QRectF, selection);
        QFETCH(QRectF, fractions);
        // The main display stays at the origin while the second moves around it, so the way back
        // must find the second display.
        const DisplayList displays{DisplayInfo{1, mainUuid, QRectF(0, 0, 1440, 900)},
                                   DisplayInfo{2, otherUuid, bounds}};
        const DisplayInfo display = displays.last();

        const auto zone = ZoneSelection::result(selection, bounds, display);
        QVERIFY(zone);
        QCOMPARE(zone->displayID, otherUuid);
        QVERIFY(near(zone->x, fractions.x()));
        QVERIFY(near(zone->y, fractions.y()));
        QVERIFY(near(zone->width, fractions.width()));
        QVERIFY(near(zone->height, fractions.height()));

        // Back: the overlay of that screen shows the same rectangle; the main one shows none.
        const auto rect = ZoneSelection::zoneRect(zone, displays);
        QVERIFY(rect);
        // zoneRect maps the fractions back to global coordinates through the display list.
        // existing then puts that rectangle into one screen's coordinates, or gives none when it
        // misses that screen.
        QCOMPARE(ZoneSelection::existing(rect, bounds), std::optional<QRectF>(selection));
        // Each second display in the rows lies outside 0..1440 × 0..900, at most touching its
        // edge, so the main screen shows nothing.
        QVERIFY(!ZoneSelection::existing(rect, displays.first().bounds));
    }

    void selectionOnTheMainDisplay()
    {
        const DisplayInfo main{1, mainUuid, QRectF(0, 0, 1440, 900)};
        const auto zone = ZoneSelection::result(QRectF(144, 90, 720, 450), main.bounds, main);
        QVERIFY(zone);
        // 144 / 1440 and 90 / 900 give 0.1; 720 / 1440 and 450 / 900 give 0.5.
        QCOMPARE(*zone, (ZoneConfig{mainUuid, 0.1, 0.1, 0.5, 0.5}));
    }

    void zoneAcrossTwoScreensShowsOnBoth()
    {
        const QRectF left(-1280, 0, 1280, 1024), main(0, 0, 1440, 900);
        const QRectF zone(-200, 100, 400, 300);
        // The zone's x of −200 lies 1080 from the left screen's origin at −1280. At 400 wide it
        // runs past that screen's right edge at 1280 and is not clipped.
        QCOMPARE(ZoneSelection::existing(zone, left), std::optional<QRectF>(QRectF(1080, 100, 400, 300)));
        // The main screen starts at the origin, so the rectangle keeps its global numbers, x still
        // −200.
        QCOMPARE(ZoneSelection::existing(zone, main), std::optional<QRectF>(QRectF(-200, 100, 400, 300)));
    }

    void screenWithoutDisplayGivesNoZone_data()
    {
        QTest::addColumn<bool>("hasDisplay");
        QTest::addColumn<QString>("uuid");
        QTest::newRow("no display at the screen's place") << false << mainUuid;
        QTest::newRow("display without UUID") << true << QString();
    }

    void screenWithoutDisplayGivesNoZone()
    {
        QFETCH(bool, hasDisplay);
        QFETCH(QString, uuid);
        const QRectF screen(0, 0, 1440, 900);
        const DisplayList displays{DisplayInfo{1, uuid, QRectF(1440, 0, 1920, 1080)}};
        // The only display lies at x 1440, so the screen at the origin finds none.
        std::optional<DisplayInfo> display = ZoneSelection::displayOf(screen, displays);
        QVERIFY(!display);
        // Even a display exactly at the screen's place gives no zone when it has no UUID.
        if (hasDisplay)
            display = DisplayInfo{1, uuid, screen};
        QVERIFY(!ZoneSelection::result(QRectF(10, 10, 100, 100), screen, display));
    }

    void screenFindsTheDisplayAtItsPlace()
    {
        // A scaled monitor's edges may round differently on the two sides.
        const DisplayList displays{DisplayInfo{1, mainUuid, QRectF(0, 0, 1279.5, 800.4)},
                                   DisplayInfo{2, otherUuid, QRectF(1279.5, 0, 1920, 1080)}};
        // The 1280 × 800 screen is matched to the display measuring 1279.5 × 800.4, half a pixel
        // off at its edges.
        QCOMPARE(ZoneSelection::displayOf(QRectF(0, 0, 1280, 800), displays)->uuid, mainUuid);
        QCOMPARE(ZoneSelection::displayOf(QRectF(1280, 0, 1920, 1080), displays)->uuid, otherUuid);
        // A screen whose own display is missing does not take a neighbour it overlaps a little.
        QVERIFY(!ZoneSelection::displayOf(QRectF(0, 800.4, 1280, 800), displays));
    }

    void minimumSize_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<bool>("accepted");
        // The threshold is 40 in each direction: 39 wide fails however tall the drag.
        QTest::newRow("39 x 200") << QPointF(100, 100) << QPointF(139, 300) << false;
        QTest::newRow("200 x 39") << QPointF(100, 100) << QPointF(300, 139) << false;
        QTest::newRow("40 x 40") << QPointF(100, 100) << QPointF(140, 140) << true;
        // Dragging up and to the left still gives a 40 × 40 rectangle from the smaller corner.
        QTest::newRow("40 x 40 dragged up and left") << QPointF(140, 140) << QPointF(100, 100) << true;
        // A click makes an empty rectangle, which is rejected.
        QTest::newRow("a click") << QPointF(100, 100) << QPointF(100, 100) << false;
    }

    void minimumSize()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(bool, accepted);
        const QRectF s = ZoneSelection::rect(start, end);
        // rect orders the two points, so its top-left takes the smaller x and the smaller y.
        QCOMPARE(s.topLeft(), QPointF(std::min(start.x(), end.x()), std::min(start.y(), end.y())));
        QCOMPARE(ZoneSelection::isLargeEnough(s), accepted);
    }

    void sizeLabelCutsFractions()
    {
        // The label truncates: 39.9 shows as 39 and 200.5 as 200.
        QCOMPARE(ZoneSelection::sizeLabel(QRectF(0, 0, 39.9, 200.5)), QStringLiteral("39 × 200"));
    }

    void flashOpacity_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("opacity");
        // The rows trace a timeline: a linear fade in over 200 ms (0.5 at 100), full opacity held
        // to 1600, a linear fade out ending at 2000 (0.5 at 1800), then zero.
        QTest::newRow("start") << 0 << 0.0;
        QTest::newRow("fading in") << 100 << 0.5;
        QTest::newRow("in") << 200 << 1.0;
        QTest::newRow("holding") << 1000 << 1.0;
        QTest::newRow("fade-out starts") << 1600 << 1.0;
        QTest::newRow("fading out") << 1800 << 0.5;
        QTest::newRow("gone") << 2000 << 0.0;
        QTest::newRow("after") << 2500 << 0.0;
    }

    void flashOpacity()
    {
        QFETCH(int, ms);
        QFETCH(double, opacity);
        QVERIFY(near(ZoneFlash::opacityAt(ms), opacity));
    }

    // --- the overlays on the real display ---

    void beginClosesThePopoverAndCoversEachScreen()
    {
        m_picker->begin(std::nullopt, record());
        // begin closes the popover at once, before the overlays open.
        QCOMPARE(m_closed, 1);
        QTRY_VERIFY(!m_picker->windows().isEmpty());
        const auto windows = m_picker->windows();
        // There is one overlay per screen, and the first covers the primary screen exactly.
        QCOMPARE(windows.size(), QGuiApplication::screens().size());
        ZoneSelectView *view = windows.first();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(QRectF(view->geometry()), QRectF(QGuiApplication::primaryScreen()->geometry()));
        // Begun without a current zone, the overlay shows no existing rectangle.
        QVERIFY(!view->existing());
        QVERIFY(m_results.isEmpty());
    }

    void secondBeginIsIgnored()
    {
        m_picker->begin(std::nullopt, record());
        bool secondCalled = false;
        // A begin during a picking is ignored: the popover is not closed again, and this
        // completion is never called.
        m_picker->begin(std::nullopt, [&](const std::optional<ZoneConfig> &) { secondCalled = true; });
        QCOMPARE(m_closed, 1);
        QTRY_COMPARE(m_picker->windows().size(), QGuiApplication::screens().size());
        finishAll();
        // Escape completes the first picking exactly once.
        QCOMPARE(m_results.size(), 1);
        QVERIFY(!secondCalled);
    }

    void tooSmallDragKeepsPicking()
    {
        QVERIFY(beginPicking(std::nullopt));
        ZoneSelectView *view = onlyWindow();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(view, QPoint(139, 300));
        // The 39 × 200 rectangle shows while dragging, though it is too small to be taken.
        QCOMPARE(view->selection(), std::optional<QRectF>(QRectF(100, 100, 39, 200)));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(139, 300));
        QVERIFY(m_picker->isPicking());
        QVERIFY(m_results.isEmpty());
        // The rejected drag leaves no start point behind, so the next press begins afresh.
        QVERIFY(!view->startPoint());
        // Another attempt on the same overlay is taken.
        drag(view, QPoint(100, 100), QPoint(140, 140));
        QCOMPARE(m_results.size(), 1);
    }

    void dragGivesTheZoneAndCloses()
    {
        QVERIFY(beginPicking(std::nullopt));
        ZoneSelectView *view = onlyWindow();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QPointer<ZoneSelectView> watch(view);
        const QSizeF size = view->screenGeometry().size();
        // Dragging from a quarter to three quarters of the screen gives fractions of 0.25, 0.25,
        // 0.5 and 0.5 on the main display.
        drag(view, QPoint(int(size.width() / 4), int(size.height() / 4)),
             QPoint(int(size.width() * 3 / 4), int(size.height() * 3 / 4)));
        QCOMPARE(m_results.size(), 1);
        QVERIFY(m_results.first());
        const ZoneConfig zone = *m_results.first();
        QCOMPARE(zone.displayID, mainUuid);
        QVERIFY(near(zone.x, 0.25) && near(zone.y, 0.25));
        QVERIFY(near(zone.width, 0.5) && near(zone.height, 0.5));
        QVERIFY(!m_picker->isPicking());
        // The QPointer turns null once the overlay object is deleted.
        QTRY_VERIFY(!watch); // the overlay is deleted, not kept
        QCOMPARE(m_shown, 0);  // showing the popover again is the caller's part
    }

    void dragPastTheEdgeStopsThere()
    {
        QVERIFY(beginPicking(std::nullopt));
        ZoneSelectView *view = onlyWindow();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QSizeF size = view->screenGeometry().size();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(int(size.width()) - 200, int(size.height()) - 100));
        QTest::mouseMove(view, QPoint(int(size.width()) + 300, int(size.height()) + 300));
        // A move 300 past the edge is clamped to the screen's size, so the current point is its
        // bottom-right corner.
        QCOMPARE(view->currentPoint(), std::optional<QPointF>(QPointF(size.width(), size.height())));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(int(size.width()) + 300, int(size.height()) + 300));
        QCOMPARE(m_results.size(), 1);
        const ZoneConfig zone = *m_results.first();
        // The zone therefore ends at exactly 1.0 on both axes.
        QVERIFY(near(zone.x + zone.width, 1.0));
        QVERIFY(near(zone.y + zone.height, 1.0));
    }

    void escapeCancels_data()
    {
        QTest::addColumn<bool>("dragging");
        QTest::newRow("idle") << false;
        QTest::newRow("while dragging") << true;
    }

    void escapeCancels()
    {
        QFETCH(bool, dragging);
        QVERIFY(beginPicking(std::nullopt));
        ZoneSelectView *view = onlyWindow();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        if (dragging) {
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
            QTest::mouseMove(view, QPoint(400, 400));
        }
        // With or without a drag in progress, Escape ends the picking with one empty result.
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(m_results.size(), 1);
        QVERIFY(!m_results.first());
        QVERIFY(!m_picker->isPicking());
    }

    void otherKeysDoNothing()
    {
        QVERIFY(beginPicking(std::nullopt));
        ZoneSelectView *view = onlyWindow();
        QVERIFY(view);
        // Neither an ordinary key nor Return completes or cancels the picking.
        QTest::keyClick(view, Qt::Key_A);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(m_picker->isPicking());
        QVERIFY(m_results.isEmpty());
    }

    void completionMayStartANewPicking()
    {
        bool reopened = false;
        // This nested begin succeeds only if the picker is already idle when the completion runs,
        // since a begin during picking is ignored. reopened records that, and cleanup later
        // cancels the second picking.
        m_picker->begin(std::nullopt, [&](const std::optional<ZoneConfig> &) {
            m_picker->begin(std::nullopt, record());
            reopened = m_picker->isPicking();
        });
        QTRY_VERIFY(!m_picker->windows().isEmpty());
        QTest::keyClick(m_picker->windows().first(), Qt::Key_Escape);
        QVERIFY(reopened);
        QVERIFY(m_picker->isPicking());
    }

    void onlyThePrimaryButtonDraws_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("secondary") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void onlyThePrimaryButtonDraws()
    {
        QFETCH(Qt::MouseButton, button);
        QVERIFY(beginPicking(std::nullopt));
        ZoneSelectView *view = onlyWindow();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Right and middle presses start no drag: there is no start point, and their release gives
        // no result.
        QTest::mousePress(view, button, {}, QPoint(100, 100));
        QTest::mouseMove(view, QPoint(500, 500));
        QVERIFY(!view->startPoint());
        QTest::mouseRelease(view, button, {}, QPoint(500, 500));
        QVERIFY(m_results.isEmpty());
        QVERIFY(m_picker->isPicking());

        // Nor does it end a drag of the primary button.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(view, QPoint(500, 500));
        // Another button pressed and released mid-drag neither ends the drag nor moves the
        // selection, which stays from 100,100 to 500,500.
        QTest::mousePress(view, button, {}, QPoint(500, 500));
        QTest::mouseRelease(view, button, {}, QPoint(500, 500));
        QVERIFY(m_results.isEmpty());
        QCOMPARE(view->selection(), std::optional<QRectF>(QRectF(100, 100, 400, 400)));
        // Only the primary button's release completes the picking.
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(500, 500));
        QCOMPARE(m_results.size(), 1);
    }

    void withoutCompositingTheScreenShowsBeneath()
    {
        Backdrop backdrop;
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        // Waits until the server really shows the backdrop's left colour, before any overlay
        // opens.
        QTRY_VERIFY(looksLike(shownAt({100, 400}), Backdrop::left()));

        // The stored zone on the right half; the hint sits at the top, away from the probes.
        QVERIFY(beginPicking(ZoneConfig{mainUuid, 0.5, 0, 0.5, 1}));
        ZoneSelectView *view = onlyWindow();
        // With compositing off, the overlay draws a picture of the screen beneath it.
        QVERIFY(view->showsScreenPicture());
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Outside the zone the picture is darkened by black at 0.45, giving (110, 22, 22) on the
        // left half.
        const QColor dimmed = blended(Backdrop::left(), Qt::black, 0.45);
        QTRY_VERIFY2(looksLike(shownAt({100, 400}), dimmed), describe(shownAt({100, 400}), dimmed));
        // Inside the stored zone it is darkened only by black at 0.15, so the zone stands out.
        const QColor inZone = blended(Backdrop::right(), Qt::black, 0.15);
        QVERIFY2(looksLike(shownAt({1000, 400}), inZone), describe(shownAt({1000, 400}), inZone));

        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 300));
        QTest::mouseMove(view, QPoint(400, 600));
        // The drag from (100, 300) to (400, 600) is probed at its centre, (250, 450), where mint
        // at 0.1 tints the undimmed left colour.
        const QColor selected = blended(Backdrop::left(), ZoneStyle::mint(), 0.1);
        QTRY_VERIFY2(looksLike(shownAt({250, 450}), selected), describe(shownAt({250, 450}), selected));
    }

    void flashWithoutCompositingShowsTheScreenBeneath()
    {
        Backdrop backdrop;
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        QTRY_VERIFY(looksLike(shownAt({100, 400}), Backdrop::left()));

        m_picker->flash(ZoneConfig{mainUuid, 0, 0, 0.25, 1});
        const auto flashes = flashWindows();
        QCOMPARE(flashes.size(), 1);
        const QPointer<ZoneFlashView> flash(flashes.first());
        QVERIFY(QTest::qWaitForWindowExposed(flash));
        // Held still while the screen is read.
        flash->timeline()->pause();
        // 1000 ms falls in the hold, where the opacity table gives 1.0. The probe at x 100 lies
        // inside the left-quarter zone, so it should show mint at 0.12.
        flash->timeline()->setCurrentTime(1000);
        const QColor shown = blended(Backdrop::left(), ZoneStyle::mint(), 0.12);
        QTRY_VERIFY2(looksLike(shownAt({100, 400}), shown), describe(shownAt({100, 400}), shown));
        // Faded out, it leaves the screen as it was.
        flash->timeline()->setCurrentTime(ZoneFlash::totalMs - 1);
        QTRY_VERIFY2(looksLike(shownAt({100, 400}), Backdrop::left()), describe(shownAt({100, 400}), Backdrop::left()));
        // At its full length the flash window is deleted, which nulls the QPointer.
        flash->timeline()->setCurrentTime(ZoneFlash::totalMs);
        QTRY_VERIFY(!flash);
    }

    void withCompositingTheOverlayStaysClear()
    {
        // Set here and reset by init for the next test.
        m_compositing.running = true;
        m_picker->begin(std::nullopt, record());
        // Nothing to wait for: the compositor shows the live screen through the overlay.
        ZoneSelectView *view = onlyWindow();
        QVERIFY(view);
        // With compositing running, the overlay exists straight after begin and draws no screen
        // picture.
        QVERIFY(!view->showsScreenPicture());
    }

    void currentZoneIsShown_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<bool>("shown");
        // Only an exact UUID match with a connected display shows the stored zone.
        QTest::newRow("connected display") << mainUuid << true;
        QTest::newRow("display not connected") << otherUuid << false;
        // A lower-case copy of the main id is not taken for it.
        QTest::newRow("UUID in lower case") << mainUuid.toLower() << false;
    }

    void currentZoneIsShown()
    {
        QFETCH(QString, uuid);
        QFETCH(bool, shown);
        QVERIFY(beginPicking(ZoneConfig{uuid, 0.5, 0, 0.5, 1}));
        ZoneSelectView *view = onlyWindow();
        QVERIFY(view);
        const QSizeF size = view->screenGeometry().size();
        // An x of 0.5 and a width of 0.5 give the screen's right half, in view coordinates.
        const std::optional<QRectF> expected = shown ? std::optional<QRectF>(QRectF(size.width() / 2, 0, size.width() / 2, size.height()))
                                                     : std::nullopt;
        QCOMPARE(view->existing(), expected);
    }

    void flashShowsTheZoneAndGoesAway()
    {
        const QRectF screen(QGuiApplication::primaryScreen()->geometry());
        // Two flashes at once, each in its own window.
        m_picker->flash(ZoneConfig{mainUuid, 0.25, 0.25, 0.5, 0.5});
        m_picker->flash(ZoneConfig{mainUuid, 0, 0, 0.1, 0.1});
        const auto flashes = flashWindows();
        QCOMPARE(flashes.size(), 2);
        // The first zone's middle area, grown by 4 on each side and widened to whole pixels.
        const QRect expected = QRectF(screen.width() / 4 - 4, screen.height() / 4 - 4,
                                      screen.width() / 2 + 8, screen.height() / 2 + 8).toAlignedRect();
        // Either window may come first in the top-level list, so both are checked.
        QVERIFY(flashes[0]->geometry() == expected || flashes[1]->geometry() == expected);
        QVERIFY(flashes[0]->isVisible() && flashes[1]->isVisible());

        // Each runs on its own: moving one to its end leaves the other shown.
        const QPointer<ZoneFlashView> first(flashes[0]), second(flashes[1]);
        // Setting one timeline to 1000 ms changes only that flash's opacity.
        first->timeline()->setCurrentTime(1000);
        QVERIFY(near(first->currentOpacity(), 1.0));
        first->timeline()->setCurrentTime(ZoneFlash::totalMs);
        QTRY_VERIFY(!first);
        // The second flash is untouched by the end of the first.
        QVERIFY(second && second->isVisible());
        second->timeline()->setCurrentTime(ZoneFlash::totalMs);
        QTRY_VERIFY(!second);
    }

    void flashWithoutZoneOrDisplayDoesNothing()
    {
        m_picker->flash(std::nullopt);
        // The other display is not connected, so its zone has no screen to flash on.
        m_picker->flash(ZoneConfig{otherUuid, 0, 0, 0.5, 0.5});
        QVERIFY(flashWindows().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Full-screen overlays that take the keyboard: on a display of our own, so they disturb
    // no other test on the shared one.
    const morvane::test::OwnXServer server;
    // Stops the run if the X server did not start.
    if (!server.isRunning())
        qFatal("could not start Xvfb");
    // Constructed after the server is up, because the application opens its display connection
    // here.
    QGuiApplication app(argc, argv);
    TestZonePicker test;
    // Declared first, the server outlives the test object and the application, which are destroyed
    // before it when main returns.
    return QTest::qExec(&test, argc, argv);
}
#include "test_zone_picker.moc"
