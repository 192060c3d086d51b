// The synthesiser driving a real X server of the test's own (Xvfb 1280x800).
#include "Core/Clock.h"
#include "Core/RandomSource.h"
#include "Engine/InputSynthesizer.h"
#include "Platform/x11/X11DisplayLayout.h"
#include "Platform/x11/X11EventSink.h"
#include "Platform/x11/X11IdleClock.h"
#include "Platform/x11/XcbConnection.h"
#include "support/OwnXServer.h"
#include "support/ScriptedRandom.h"
#include "support/XInputWatcher.h"
#include "support/fakes/FakeUserActivity.h"

#include <QTest>
#include <QTimer>

#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace morvane;
using namespace morvane::test;

namespace {

// Hands every event to the X server and notes where the real pointer is right after it.
class ObservingSink final : public EventSink
{
public:
    // Keeps references only, so the inner sink and the layout must outlive this sink; in the
    // fixture both are members declared before it.
    ObservingSink(EventSink &inner, const DisplayLayout &layout) : m_inner(inner), m_layout(layout) {}
    // Forwards first and only then reads the pointer, so each seen entry is the server's position
    // after that event; only moves are recorded, which keeps posted and seen index for index, and
    // the inner result is returned unchanged.
    bool post(const SyntheticEvent &event) override
    {
        const bool ok = m_inner.post(event);
        if (event.kind == SyntheticEvent::Kind::MouseMoved) {
            posted.append(event.point);
            seen.append(m_layout.pointerPosition());
        }
        return ok;
    }
    QList<QPointF> posted;
    QList<QPointF> seen;

private:
    EventSink &m_inner;
    const DisplayLayout &m_layout;
};

// The server keeps whole-pixel positions, so a posted point is compared after rounding each axis,
// e.g. (640.4, 399.6) becomes (640, 400).
QPointF rounded(QPointF p)
{
    return {double(qRound(p.x())), double(qRound(p.y()))};
}

} // namespace

class TestInputSynthesizerX11 : public QObject
{
    Q_OBJECT

private:
    // Members are built in declaration order, and each one takes the ones above it: the connection
    // first, the sink and layout on it, the observer around the sink, and the synthesiser last
    // over all of them.
    std::shared_ptr<XcbConnection> x = XcbConnection::open();
    X11EventSink xSink{x};
    X11DisplayLayout layout{x};
    ObservingSink sink{xSink, layout};
    FakeUserActivity activity;
    // A fixed seed makes the glide paths the same on every run.
    MersenneRandom random{2024};
    SystemClock clock;
    InputSynthesizer synth{sink, layout, activity, random, clock};
    QList<bool> completions;

    // Posts straight to the inner sink, so placing the pointer before a test stays out of posted
    // and seen.
    void warpTo(QPointF p)
    {
        SyntheticEvent e;
        e.point = p;
        xSink.post(e);
    }
    // The glide's result lands in completions, which the QTRY macros poll while the event loop
    // runs the coroutine.
    QCoro::Task<> record(QCoro::Task<bool> glide) { completions.append(co_await std::move(glide)); }

private Q_SLOTS:
    void initTestCase()
    {
        // The connection was opened when the fixture was built; without a valid one every later
        // test would fail for no useful reason.
        QVERIFY2(x->isValid(), "no X display");
    }
    // Each test starts with empty records and the pointer at the middle of the 1280x800 screen.
    void init()
    {
        sink.posted.clear();
        sink.seen.clear();
        activity.declarations.clear();
        completions.clear();
        warpTo({640, 400});
    }

    void glideMovesTheRealPointer()
    {
        // With the second argument true the finished glide leaves one declaration in activity; the
        // tests that pass false expect none.
        record(synth.naturalGlide(MovementRange::medium, true, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(completions, QList<bool>{true}, 4000);
        QCOMPARE(activity.declarations, QStringList{QStringLiteral("Morvane")});

        // The server followed every step: many distinct positions, ending on the target.
        QList<QPointF> distinct = sink.seen;
        // std::unique drops only repeats that sit next to each other, which is how a pointer that
        // stays put for a few steps shows up.
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        QVERIFY2(distinct.size() >= 20, qPrintable(QString::number(distinct.size())));
        for (qsizetype i = 0; i < sink.posted.size(); ++i)
            QCOMPARE(sink.seen[i], rounded(sink.posted[i]));
        QCOMPARE(layout.pointerPosition(), rounded(sink.posted.last()));
        // 0.45 × 180 = 81, less one pixel for rounding, so the end point must lie at least 80
        // pixels from the start.
        QVERIFY(QLineF(QPointF(640, 400), sink.posted.last()).length() >= 0.45 * 180 - 1);
    }

    void userMovingThePointerEndsTheGlide()
    {
        // Another client (the user's mouse, as far as the server can tell) moves the pointer away.
        auto user = XcbConnection::open();
        // Fires 80 ms in, while the glide runs; the warp is absolute on the root window, and the
        // input-focus round trip waits until the server has handled the warp, after which the
        // reply is freed with free.
        QTimer::singleShot(80, this, [&] {
            xcb_warp_pointer(user->get(), XCB_NONE, user->root(), 0, 0, 0, 0, 30, 30);
            std::free(xcb_get_input_focus_reply(user->get(), xcb_get_input_focus(user->get()), nullptr));
        });
        record(synth.naturalGlide(MovementRange::medium, false, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(completions, QList<bool>{false}, 4000);
        QVERIFY(activity.declarations.isEmpty());
        QVERIFY(!synth.isAnimating());
        // The glide let go: the pointer stays where the user put it.
        QTest::qWait(50);
        QCOMPARE(layout.pointerPosition(), QPointF(30, 30));
    }

    void cancelledGlideLetsGo()
    {
        // Full range keeps the glide running when the cancel comes 80 ms in.
        QTimer::singleShot(80, this, [this] { synth.cancelAnimation(); });
        record(synth.naturalGlide(MovementRange::full, false, std::nullopt));
        QTest::qWait(120);
        // Read 40 ms after the cancel; the pointer must not move in the 300 ms that follow.
        const QPointF stopped = layout.pointerPosition();
        QTest::qWait(300);
        QCOMPARE(completions, QList<bool>{false});
        QVERIFY(activity.declarations.isEmpty());
        QCOMPARE(layout.pointerPosition(), stopped);
    }

    void glideBentPastTheEdgeIsStillOurs()
    {
        // Up the right edge, both control points bent a quarter of the chord outwards: the
        // curve reaches some 140 pixels past the screen, where the server would hold the pointer.
        ScriptedRandom scripted;
        // The chord from (1240, 780) to (1240, 20) is 760 pixels, so a quarter of it bends each
        // control point 190 pixels outwards.
        scripted.values = {1240, 20, 0.25, 0.25};
        // Its own synthesiser on the scripted source, sharing the observing sink and the layout.
        InputSynthesizer edgeSynth(sink, layout, activity, scripted, clock);
        warpTo({1240, 780});
        record(edgeSynth.naturalGlide(MovementRange::full, false, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(completions, QList<bool>{true}, 4000);
        QCOMPARE(layout.pointerPosition(), QPointF(1240, 20));
        // A step the server held at the edge would differ here from its rounded posted point.
        for (qsizetype i = 0; i < sink.posted.size(); ++i)
            QCOMPARE(sink.seen[i], rounded(sink.posted[i]));
    }

    void nudgeLeavesThePointerAndResetsIdleTime()
    {
        // Reads the server's idle time over its own connection.
        X11IdleClock idle(XcbConnection::open());
        warpTo({300, 300});
        QTest::qWait(1000);
        // value_or(0) here and value_or(9) below make an unreadable idle time fail the check
        // rather than pass it.
        QVERIFY(idle.secondsSinceLastInput().value_or(0) >= 0.9);
        synth.silentNudge();
        QTRY_VERIFY_WITH_TIMEOUT(idle.secondsSinceLastInput().value_or(9) < 0.5, 3000);
        QCOMPARE(layout.pointerPosition(), QPointF(300, 300));
        // The nudge goes one pixel right and back, so the user sees no change.
        QCOMPARE(sink.posted, (QList<QPointF>{{301, 300}, {300, 300}}));
        QCOMPARE(activity.declarations.size(), 1);
    }

    void followUpActionsArriveAsRealEvents()
    {
        // Built before the actions so it catches every event they cause.
        XInputWatcher watcher;
        // By the X button numbering, the right button is 3 and one step of the wheel is 4; two
        // clicks give two press/release pairs.
        QCoro::waitFor(synth.click(MouseButtonChoice::right, 2));
        synth.scroll(ScrollMode::alternate);
        QCoro::waitFor(synth.press(KeyChoice::f18));
        QCoro::waitFor(synth.press(KeyChoice::control));

        using Seen = XInputWatcher::Seen;
        // Keycodes come from the server's own keyboard mapping; 0 would mean the keysym has no
        // key.
        const quint32 f18 = watcher.keycode(XK_F18);
        const quint32 control = watcher.keycode(XK_Control_L);
        QVERIFY(f18 != 0 && control != 0);
        const QList<Seen> expected{
            {XCB_BUTTON_PRESS, 3}, {XCB_BUTTON_RELEASE, 3}, {XCB_BUTTON_PRESS, 3}, {XCB_BUTTON_RELEASE, 3},
            {XCB_BUTTON_PRESS, 4}, {XCB_BUTTON_RELEASE, 4}, {XCB_BUTTON_PRESS, 4}, {XCB_BUTTON_RELEASE, 4},
            {XCB_KEY_PRESS, f18},  {XCB_KEY_RELEASE, f18},  {XCB_KEY_PRESS, control}, {XCB_KEY_RELEASE, control},
        };
        QCOMPARE(watcher.collect(int(expected.size())), expected);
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
    TestInputSynthesizerX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_input_synthesizer_x11.moc"
