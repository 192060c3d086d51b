// The X11 services against a real X server of the test's own (Xvfb 1280x800).
#include "Platform/x11/XcbConnection.h"
#include "Platform/x11/X11CompositingManager.h"
#include "Platform/x11/X11DisplayLayout.h"
#include "Platform/x11/X11EventSink.h"
#include "Platform/x11/X11IdleClock.h"
#include "Platform/x11/X11PostingPermission.h"
#include "support/OwnXServer.h"
#include "support/XInputWatcher.h"

#include <QRegularExpression>
#include <QTest>

#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

using namespace morvane;
using morvane::test::XInputWatcher;
using SeenEvent = XInputWatcher::Seen;

namespace {

SyntheticEvent moveTo(QPointF p)
{
    SyntheticEvent e;
    e.kind = SyntheticEvent::Kind::MouseMoved;
    e.point = p;
    return e;
}

} // namespace

class TestX11Platform : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<XcbConnection> x = XcbConnection::open();
    X11EventSink sink{x};
    X11DisplayLayout layout{x};

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(x->isValid(), "no X display");
    }

    void pointerFollowsPostedMoves_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::newRow("inside") << QPointF(640, 400);
        QTest::newRow("top-left corner") << QPointF(0, 0);
        QTest::newRow("bottom-right corner") << QPointF(1279, 799);
        QTest::newRow("fractions round") << QPointF(100.6, 200.4);
    }
    void pointerFollowsPostedMoves()
    {
        QFETCH(QPointF, point);
        QVERIFY(sink.post(moveTo(point)));
        QCOMPARE(layout.pointerPosition(), QPointF(qRound(point.x()), qRound(point.y())));
    }

    void idleTimeDropsAfterPostedInput()
    {
        // On a connection of its own, as the program runs it: the drop arrives as an event.
        X11IdleClock idle(XcbConnection::open());
        QVERIFY(idle.secondsSinceLastInput().has_value());
        QTest::qWait(1000);
        const auto before = idle.secondsSinceLastInput();
        QVERIFY(before.has_value());
        QVERIFY2(*before >= 0.9, qPrintable(QString::number(*before)));
        QVERIFY(sink.post(moveTo({300, 300})));
        QTRY_VERIFY_WITH_TIMEOUT(idle.secondsSinceLastInput().value_or(9) < 0.5, 3000);
    }

    void idleTimeCountsOnWithoutAskingTheServer()
    {
        const auto own = XcbConnection::open();
        X11IdleClock idle(own);
        // Input moments ago (the previous test's) counts as input still arriving: asked again.
        QTest::qWait(300);
        QVERIFY(idle.secondsSinceLastInput().has_value());
        // Requests made on the connection show as the gap between two sequence numbers.
        xcb_connection_t *c = own->get();
        const auto sequence = [c] {
            const unsigned int number = xcb_get_input_focus(c).sequence;
            xcb_discard_reply(c, number);
            return number;
        };
        const unsigned int start = sequence();
        QTest::qWait(600);
        std::optional<double> counted;
        for (int i = 0; i < 5; ++i)
            counted = idle.secondsSinceLastInput();
        QCOMPARE(sequence() - start, 1u);
        const auto asked = X11IdleClock(x).secondsSinceLastInput();
        QVERIFY(counted && asked);
        QVERIFY2(*counted >= 0.6 && std::abs(*counted - *asked) < 0.1,
                 qPrintable(QStringLiteral("%1 %2").arg(*counted).arg(*asked)));
    }

    void displaysAreWellFormed()
    {
        const DisplayList displays = layout.displays();
        QCOMPARE(displays.size(), 1);
        const DisplayInfo d = displays.first();
        QVERIFY(d.id != 0);
        QCOMPARE(d.bounds, QRectF(0, 0, 1280, 800));
        static const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        QVERIFY2(uuid.match(d.uuid).hasMatch(), qPrintable(d.uuid));
        // Stable across reads and across connections.
        X11DisplayLayout other(XcbConnection::open());
        QCOMPARE(other.displays(), displays);

        QCOMPARE(layout.mainDisplay(), d);
        QCOMPARE(layout.displayContaining({640, 400}), std::optional<DisplayInfo>(d));
        QCOMPARE(layout.displayContaining({0, 0}), std::optional<DisplayInfo>(d));
        QCOMPARE(layout.displayContaining({1280, 400}), std::nullopt);
        QCOMPARE(layout.displayContaining({-1, 10}), std::nullopt);
    }

    void compositingManagerIsTheOwnerOfItsSelection()
    {
        // Xvfb runs none; a window that takes the selection stands in for one, as a real
        // compositing manager announces itself the same way.
        X11CompositingManager compositing(x);
        QVERIFY(!compositing.isRunning());

        const auto manager = XcbConnection::open();
        xcb_connection_t *c = manager->get();
        const xcb_window_t window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, manager->root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(c, window, manager->atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
        xcb_flush(c);
        QTRY_VERIFY(compositing.isRunning());

        // The manager goes away with its window.
        xcb_destroy_window(c, window);
        xcb_flush(c);
        QTRY_VERIFY(!compositing.isRunning());
        QVERIFY(!X11CompositingManager(XcbConnection::open(":4999")).isRunning());
    }

    void postingIsPermittedWithXTest()
    {
        QVERIFY(X11PostingPermission(x).isGranted());
    }

    void buttonsArriveAsRealEvents_data()
    {
        QTest::addColumn<SyntheticEvent::Button>("button");
        QTest::addColumn<quint32>("xButton");
        QTest::newRow("left") << SyntheticEvent::Button::Left << 1u;
        QTest::newRow("middle") << SyntheticEvent::Button::Center << 2u;
        QTest::newRow("right") << SyntheticEvent::Button::Right << 3u;
    }
    void buttonsArriveAsRealEvents()
    {
        QFETCH(SyntheticEvent::Button, button);
        QFETCH(quint32, xButton);
        XInputWatcher watcher;
        sink.post(moveTo({500, 500}));
        SyntheticEvent e;
        e.kind = SyntheticEvent::Kind::MouseDown;
        e.point = {500, 500};
        e.button = button;
        e.clickState = 1;
        QVERIFY(sink.post(e));
        e.kind = SyntheticEvent::Kind::MouseUp;
        QVERIFY(sink.post(e));
        const QList<SeenEvent> expected{{XCB_BUTTON_PRESS, xButton}, {XCB_BUTTON_RELEASE, xButton}};
        QCOMPARE(watcher.collect(2), expected);
    }

    void scrollGivesOneWheelStepPerLine_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<quint32>("wheel");
        QTest::newRow("up two") << 2 << 4u;
        QTest::newRow("down two") << -2 << 5u;
        QTest::newRow("up one") << 1 << 4u;
    }
    void scrollGivesOneWheelStepPerLine()
    {
        QFETCH(int, lines);
        QFETCH(quint32, wheel);
        XInputWatcher watcher;
        sink.post(moveTo({500, 500}));
        SyntheticEvent e;
        e.kind = SyntheticEvent::Kind::ScrollWheel;
        e.scrollLines = lines;
        QVERIFY(sink.post(e));
        QList<SeenEvent> expected;
        for (int i = 0; i < std::abs(lines); ++i)
            expected << SeenEvent{XCB_BUTTON_PRESS, wheel} << SeenEvent{XCB_BUTTON_RELEASE, wheel};
        // Ask for one more than expected: nothing beyond the steps may arrive.
        QCOMPARE(watcher.collect(int(expected.size()) + 1), expected);
    }

    void keysArriveAsRealEvents_data()
    {
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<bool>("modifier");
        QTest::addColumn<quint32>("keysym");
        QTest::newRow("shift") << 56 << true << quint32(XK_Shift_L);
        QTest::newRow("control") << 59 << true << quint32(XK_Control_L);
        QTest::newRow("option") << 58 << true << quint32(XK_Alt_L);
        // Missing from this server's keyboard map: the sink binds them to spare keycodes.
        QTest::newRow("F16") << 106 << false << quint32(XK_F16);
        QTest::newRow("F18") << 79 << false << quint32(XK_F18);
        QTest::newRow("F19") << 80 << false << quint32(XK_F19);
    }
    void keysArriveAsRealEvents()
    {
        QFETCH(int, virtualKey);
        QFETCH(bool, modifier);
        QFETCH(quint32, keysym);
        XInputWatcher watcher;
        SyntheticEvent e;
        e.keyCode = virtualKey;
        e.kind = modifier ? SyntheticEvent::Kind::FlagsChanged : SyntheticEvent::Kind::KeyDown;
        e.flags = modifier ? EventFlag::shift : 0;
        QVERIFY(sink.post(e));
        e.kind = modifier ? SyntheticEvent::Kind::FlagsChanged : SyntheticEvent::Kind::KeyUp;
        e.flags = 0;
        QVERIFY(sink.post(e));
        const QList<SeenEvent> seen = watcher.collect(2);
        const quint32 code = watcher.keycode(keysym);
        QVERIFY(code != 0);
        const QList<SeenEvent> expected{{XCB_KEY_PRESS, code}, {XCB_KEY_RELEASE, code}};
        QCOMPARE(seen, expected);
    }

    void keyWithoutSymbolIsRefused()
    {
        XInputWatcher watcher;
        SyntheticEvent e;
        e.kind = SyntheticEvent::Kind::KeyDown;
        e.keyCode = 0x34;   // no key at this position
        QVERIFY(!sink.post(e));
        QCOMPARE(watcher.collect(1), QList<SeenEvent>{});
    }

    void missingServerAnswersQuietly()
    {
        auto none = XcbConnection::open(":4999");
        QVERIFY(!none->isValid());
        X11DisplayLayout noLayout(none);
        QCOMPARE(noLayout.pointerPosition(), QPointF(0, 0));
        QVERIFY(noLayout.displays().isEmpty());
        QCOMPARE(noLayout.mainDisplay(), DisplayInfo{});
        QCOMPARE(X11IdleClock(none).secondsSinceLastInput(), std::nullopt);
        QVERIFY(!X11PostingPermission(none).isGranted());
        QVERIFY(!X11EventSink(none).post(moveTo({1, 1})));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The pointer and keyboard of a display of our own: moving them on the shared one would
    // disturb tests that hover or type.
    const morvane::test::OwnXServer server;
    if (!server.isRunning())
        qFatal("could not start Xvfb");
    TestX11Platform test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_x11_platform.moc"
