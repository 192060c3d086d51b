// The synthesiser's event sequences against a recording sink and a described desktop.
#include "Core/RandomSource.h"
#include "Engine/InputSynthesizer.h"
#include "support/FakeClock.h"
#include "support/ScriptedRandom.h"
#include "support/fakes/FakeDisplayLayout.h"
#include "support/fakes/FakeEventSink.h"
#include "support/fakes/FakeUserActivity.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <algorithm>

using namespace morvane;
using namespace morvane::test;
using Kind = SyntheticEvent::Kind;

namespace {

// Wires the fakes into one synthesiser. Members are initialised in declaration order, so `synth`
// must stay last and `sink` after `layout`.
struct Desk
{
    FakeDisplayLayout layout;
    FakeEventSink sink{&layout};
    FakeUserActivity activity;
    // A fixed seed makes the glides repeatable between runs.
    MersenneRandom random{42};
    FakeClock clock;
    InputSynthesizer synth{sink, layout, activity, random, clock};

    // Points of the posted pointer moves, in posting order.
    QList<QPointF> moves() const
    {
        QList<QPointF> out;
        for (const auto &e : sink.eventsOfKind(Kind::MouseMoved))
            out.append(e.point);
        return out;
    }
};

// Records how glides ended; `calls` stays empty while a glide runs.
struct Completion
{
    QList<bool> calls;
    // `calls` gains one entry when the glide's task finishes: true when the glide completed, false
    // when it was cancelled, superseded or taken over, as the tests expect.
    QCoro::Task<> track(QCoro::Task<bool> glide) { calls.append(co_await std::move(glide)); }
};

QList<Kind> kinds(const QList<SyntheticEvent> &events)
{
    QList<Kind> out;
    for (const auto &e : events)
        out.append(e.kind);
    return out;
}

// Inclusive containment without tolerance, so a step one pixel outside fails.
bool inside(QPointF p, QRectF r)
{
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

} // namespace

class TestInputSynthesizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Middle maps to `Button::Center`. Zero and negative counts post nothing.
    void clicks_data()
    {
        QTest::addColumn<MouseButtonChoice>("choice");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<SyntheticEvent::Button>("button");
        QTest::newRow("none") << MouseButtonChoice::left << qint64(0) << SyntheticEvent::Button::Left;
        QTest::newRow("negative") << MouseButtonChoice::left << qint64(-3) << SyntheticEvent::Button::Left;
        QTest::newRow("one left") << MouseButtonChoice::left << qint64(1) << SyntheticEvent::Button::Left;
        QTest::newRow("two right") << MouseButtonChoice::right << qint64(2) << SyntheticEvent::Button::Right;
        QTest::newRow("three middle") << MouseButtonChoice::middle << qint64(3) << SyntheticEvent::Button::Center;
    }
    void clicks()
    {
        QFETCH(MouseButtonChoice, choice);
        QFETCH(qint64, count);
        QFETCH(SyntheticEvent::Button, button);
        Desk desk;
        desk.layout.pointer = {321, 123};
        QList<qint64> at;
        QElapsedTimer timer;
        timer.start();
        // Records the elapsed milliseconds at each post, so the gaps between down, up and the next
        // click can be measured.
        desk.sink.onPost = [&](const SyntheticEvent &) { at.append(timer.elapsed()); };

        // Spins the event loop until the click task ends.
        QCoro::waitFor(desk.synth.click(choice, count));

        // Negative counts are treated as zero clicks.
        const qint64 clicks = std::max<qint64>(count, 0);
        QCOMPARE(desk.sink.events.size(), clicks * 2);
        for (qint64 i = 0; i < clicks; ++i) {
            const SyntheticEvent &down = desk.sink.events[i * 2];
            const SyntheticEvent &up = desk.sink.events[i * 2 + 1];
            QCOMPARE(down.kind, Kind::MouseDown);
            QCOMPARE(up.kind, Kind::MouseUp);
            for (const auto &e : {down, up}) {
                QCOMPARE(e.button, button);
                // Every down and up carries `clickState` 1, even when clicks repeat.
                QCOMPARE(e.clickState, 1);
                // Clicks land where the pointer already is and never move it.
                QCOMPARE(e.point, QPointF(321, 123));
            }
            // Held about 50 ms; the next click after about 350 ms (coarse timers may fire a little early).
            QVERIFY(at[i * 2 + 1] - at[i * 2] >= 45);
            if (i > 0)
                QVERIFY2(at[i * 2] - at[i * 2 - 1] >= 330, qPrintable(QString::number(at[i * 2] - at[i * 2 - 1])));
        }
        if (clicks > 0)
            QVERIFY(desk.synth.lastSyntheticEvent() == desk.clock.monotonic());
    }

    void cancelledClickStillReleasesItsButton()
    {
        Desk desk;
        CancelToken token;
        QElapsedTimer timer;
        qint64 releasedAfter = -1;
        // Cancels the token as soon as the first button goes down, inside its hold.
        desk.sink.onPost = [&](const SyntheticEvent &e) {
            if (e.kind == Kind::MouseDown) {
                timer.start();
                token.cancel();
            } else if (e.kind == Kind::MouseUp) {
                releasedAfter = timer.elapsed();
            }
        };
        QCoro::waitFor(desk.synth.click(MouseButtonChoice::right, 3, token));
        // The held button is still released, and none of the remaining two clicks starts.
        QCOMPARE(kinds(desk.sink.events), (QList<Kind>{Kind::MouseDown, Kind::MouseUp}));
        // The cancellation cut the hold short instead of waiting it out.
        QVERIFY2(releasedAfter >= 0 && releasedAfter < 40, qPrintable(QString::number(releasedAfter)));
    }

    void cancelledBeforehandPostsNothing()
    {
        Desk desk;
        CancelToken token;
        // The token is cancelled before anything runs: clicks, presses and scrolls then post
        // nothing and set no stamp.
        token.cancel();
        QCoro::waitFor(desk.synth.click(MouseButtonChoice::left, 2, token));
        QCoro::waitFor(desk.synth.press(KeyChoice::shift, token));
        desk.synth.scroll(ScrollMode::up, token);
        QVERIFY(desk.sink.events.isEmpty());
        QVERIFY(!desk.synth.lastSyntheticEvent());
    }

    // Up scrolls +2 lines and down −2, and off posts nothing. Alternate starts upward and flips
    // only when alternate itself is used, so in the last row the second alternate gives −2.
    void scroll_data()
    {
        QTest::addColumn<QList<ScrollMode>>("modes");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("off") << QList<ScrollMode>{ScrollMode::off} << QList<int>{};
        QTest::newRow("up") << QList<ScrollMode>{ScrollMode::up, ScrollMode::up} << QList<int>{2, 2};
        QTest::newRow("down") << QList<ScrollMode>{ScrollMode::down} << QList<int>{-2};
        QTest::newRow("alternate starts up")
            << QList<ScrollMode>{ScrollMode::alternate, ScrollMode::alternate, ScrollMode::alternate}
            << QList<int>{2, -2, 2};
        QTest::newRow("other modes keep the alternation")
            << QList<ScrollMode>{ScrollMode::alternate, ScrollMode::up, ScrollMode::off, ScrollMode::alternate}
            << QList<int>{2, 2, -2};
    }
    void scroll()
    {
        QFETCH(QList<ScrollMode>, modes);
        QFETCH(QList<int>, lines);
        Desk desk;
        for (ScrollMode mode : modes)
            desk.synth.scroll(mode);
        QList<int> seen;
        for (const auto &e : desk.sink.events) {
            QCOMPARE(e.kind, Kind::ScrollWheel);
            seen.append(e.scrollLines);
        }
        QCOMPARE(seen, lines);
    }

    void keyPress_data()
    {
        QTest::addColumn<KeyChoice>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<quint64>("flag");
        QTest::newRow("shift") << KeyChoice::shift << 56 << quint64(0x20000);
        QTest::newRow("control") << KeyChoice::control << 59 << quint64(0x40000);
        QTest::newRow("option") << KeyChoice::option << 58 << quint64(0x80000);
        QTest::newRow("F16") << KeyChoice::f16 << 106 << quint64(0);
        QTest::newRow("F18") << KeyChoice::f18 << 79 << quint64(0);
        QTest::newRow("F19") << KeyChoice::f19 << 80 << quint64(0);
    }
    void keyPress()
    {
        QFETCH(KeyChoice, key);
        QFETCH(int, code);
        QFETCH(quint64, flag);
        Desk desk;
        QCoro::waitFor(desk.synth.press(key));
        QCOMPARE(desk.sink.events.size(), 2);
        const SyntheticEvent &down = desk.sink.events[0];
        const SyntheticEvent &up = desk.sink.events[1];
        QCOMPARE(down.keyCode, code);
        QCOMPARE(up.keyCode, code);
        // A non-zero flag marks a modifier key, posted as `FlagsChanged` rather than key down and
        // up.
        if (flag) {
            QCOMPARE(down.kind, Kind::FlagsChanged);
            QCOMPARE(up.kind, Kind::FlagsChanged);
        } else {
            QCOMPARE(down.kind, Kind::KeyDown);
            QCOMPARE(up.kind, Kind::KeyUp);
        }
        QCOMPARE(down.flags, flag);
        // The release always clears the flags.
        QCOMPARE(up.flags, quint64(0));
    }

    void cancelledKeyPressStillReleases()
    {
        Desk desk;
        CancelToken token;
        desk.sink.onPost = [&](const SyntheticEvent &e) {
            if (e.kind == Kind::KeyDown)
                token.cancel();
        };
        QCoro::waitFor(desk.synth.press(KeyChoice::f18, token));
        QCOMPARE(kinds(desk.sink.events), (QList<Kind>{Kind::KeyDown, Kind::KeyUp}));
    }

    void releaseHeldLetsGoOfWhatAMoveHolds_data()
    {
        QTest::addColumn<std::function<QCoro::Task<>(InputSynthesizer &)>>("move");
        QTest::addColumn<QList<SyntheticEvent>>("released");
        // Builds an expected release event. Key rows carry `Button::Left` because whole events are
        // compared, and `clickState` is 1 only for a mouse up.
        const auto up = [](Kind kind, SyntheticEvent::Button button, int code) {
            SyntheticEvent e;
            e.kind = kind;
            e.button = button;
            e.keyCode = code;
            e.clickState = kind == Kind::MouseUp ? 1 : 0;
            return e;
        };
        using Move = std::function<QCoro::Task<>(InputSynthesizer &)>;
        QTest::newRow("left click") << Move([](InputSynthesizer &s) { return s.click(MouseButtonChoice::left, 2); })
                                    << QList{up(Kind::MouseUp, SyntheticEvent::Button::Left, 0)};
        QTest::newRow("middle click") << Move([](InputSynthesizer &s) { return s.click(MouseButtonChoice::middle, 1); })
                                      << QList{up(Kind::MouseUp, SyntheticEvent::Button::Center, 0)};
        QTest::newRow("shift") << Move([](InputSynthesizer &s) { return s.press(KeyChoice::shift); })
                               << QList{up(Kind::FlagsChanged, SyntheticEvent::Button::Left, 56)};
        QTest::newRow("control") << Move([](InputSynthesizer &s) { return s.press(KeyChoice::control); })
                                 << QList{up(Kind::FlagsChanged, SyntheticEvent::Button::Left, 59)};
        QTest::newRow("F18") << Move([](InputSynthesizer &s) { return s.press(KeyChoice::f18); })
                             << QList{up(Kind::KeyUp, SyntheticEvent::Button::Left, 79)};
    }
    void releaseHeldLetsGoOfWhatAMoveHolds()
    {
        QFETCH(std::function<QCoro::Task<>(InputSynthesizer &)>, move);
        QFETCH(QList<SyntheticEvent>, released);
        Desk desk;
        // The move is suspended in its hold, as when the quit step runs.
        QCoro::Task<> running = move(desk.synth);
        QCOMPARE(desk.sink.events.size(), 1);
        desk.synth.releaseHeld();
        for (SyntheticEvent &e : released)
            e.point = desk.sink.events.first().point; // released where it went down
        QCOMPARE(desk.sink.events.mid(1), released);
        // Released once: a second call has nothing left to let go of.
        desk.synth.releaseHeld();
        QCOMPARE(desk.sink.events.size(), 2);
        // The suspended move is finished before `desk` goes away.
        QCoro::waitFor(std::move(running));
    }

    // Moves that ran to their end leave nothing held, so `releaseHeld` posts nothing.
    void releaseHeldAfterFinishedMovesPostsNothing()
    {
        Desk desk;
        QCoro::waitFor(desk.synth.click(MouseButtonChoice::right, 1));
        QCoro::waitFor(desk.synth.press(KeyChoice::option));
        const qsizetype posted = desk.sink.events.size();
        desk.synth.releaseHeld();
        QCOMPARE(desk.sink.events.size(), posted);
    }

    void failedPostsStillStampTheAttempt()
    {
        Desk desk;
        // The sink rejects posts, yet the attempt still sets `lastSyntheticEvent`.
        desk.sink.accept = false;
        QVERIFY(!desk.synth.lastSyntheticEvent());
        desk.synth.scroll(ScrollMode::down);
        QVERIFY(desk.synth.lastSyntheticEvent() == desk.clock.monotonic());
    }

    void nudgeMovesOnePixelAndBackThenDeclaresActivity()
    {
        Desk desk;
        desk.layout.pointer = {400, 300};
        // Moves the clock on so the stamp cannot match merely the clock's starting value.
        desk.clock.advance(5);
        desk.synth.silentNudge();
        // The nudge moves one pixel right and straight back, leaving the pointer where it was, and
        // declares activity once.
        QCOMPARE(desk.moves(), (QList<QPointF>{{401, 300}, {400, 300}}));
        QCOMPARE(desk.activity.declarations, QStringList{QStringLiteral("Morvane")});
        QVERIFY(desk.synth.lastSyntheticEvent() == desk.clock.monotonic());
        QCOMPARE(desk.layout.pointer, QPointF(400, 300));
    }

    void glideCompletesOnItsTarget()
    {
        Desk desk;
        desk.layout.pointer = {720, 450};
        Completion done;
        done.track(desk.synth.naturalGlide(MovementRange::small, false, std::nullopt));
        QVERIFY(desk.synth.isAnimating());
        // While the glide runs, `isAnimating` is true; it ends with true within 3 s and a single
        // activity declaration.
        QTRY_COMPARE_WITH_TIMEOUT(done.calls, QList<bool>{true}, 3000);
        QVERIFY(!desk.synth.isAnimating());
        QCOMPARE(desk.activity.declarations, QStringList{QStringLiteral("Morvane")});

        // One step per 8 ms over at least 0.35 s, ending 18 to 40 points away.
        const QList<QPointF> moves = desk.moves();
        // 0.35 s at 8 ms a step gives about 43 steps; 20 leaves room for coarse timers.
        QVERIFY2(moves.size() >= 20, qPrintable(QString::number(moves.size())));
        const double reach = QLineF(QPointF(720, 450), moves.last()).length();
        QVERIFY2(reach >= 18 - 1e-9 && reach <= 40 + 1e-9, qPrintable(QString::number(reach)));
        // Glides post only moves, which keep the default left button.
        for (const auto &e : desk.sink.events)
            QCOMPARE(e.button, SyntheticEvent::Button::Left);
    }

    // A pointer pushed 30 points or more from the glide's recent positions counts as the user's.
    // The glide then ends with false and declares nothing, while 29 points keeps it going.
    void takeOver_data()
    {
        QTest::addColumn<double>("push");
        QTest::addColumn<bool>("completed");
        QTest::newRow("29 points: still ours") << 29.0 << true;
        QTest::newRow("30.1 points: the user's") << 30.1 << false;
        QTest::newRow("far away") << 500.0 << false;
    }
    void takeOver()
    {
        QFETCH(double, push);
        QFETCH(bool, completed);
        Desk desk;
        desk.layout.pointer = {720, 450};
        Completion done;
        int moved = 0;
        QPointF previous = desk.layout.pointer;
        // After the fifth step the pointer is pushed at right angles to the path, so it is at
        // least `push` away from every recent position.
        desk.sink.onPost = [&](const SyntheticEvent &e) {
            if (e.kind != Kind::MouseMoved)
                return;
            // On the fifth move the pointer is shifted across the step by `push`, so the
            // synthesiser next reads a position away from its own.
            if (++moved == 5) {
                const QLineF step(previous, e.point);
                const QLineF across = step.normalVector().unitVector();
                desk.layout.pointer = e.point + push * (across.p2() - across.p1());
            }
            previous = e.point;
        };
        // Straight glides without wobble, so the push is the only sideways motion.
        done.track(desk.synth.naturalGlide(MovementRange::medium, false, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(done.calls, QList<bool>{completed}, 3000);
        QCOMPARE(desk.activity.declarations.size(), completed ? 1 : 0);
        if (!completed)
            QCOMPARE(moved, 5);
        QVERIFY(!desk.synth.isAnimating());
    }

    // Both routes must stop the glide, and `cancelAnimation` also marks the caller's token
    // cancelled.
    void cancelledGlideStopsAtOnce_data()
    {
        QTest::addColumn<bool>("throughTheToken");
        QTest::newRow("the caller's token") << true;
        QTest::newRow("cancelAnimation") << false;
    }
    void cancelledGlideStopsAtOnce()
    {
        QFETCH(bool, throughTheToken);
        Desk desk;
        Completion done;
        CancelToken move;
        done.track(desk.synth.naturalGlide(MovementRange::medium, true, std::nullopt, move));
        // Lets the glide post some steps first, while it is still far from finished.
        QTest::qWait(50);
        QVERIFY(done.calls.isEmpty());
        if (throughTheToken)
            move.cancel();
        else
            desk.synth.cancelAnimation();
        QVERIFY(move.isCancelled());
        const qsizetype posted = desk.sink.events.size();
        QTRY_COMPARE_WITH_TIMEOUT(done.calls, QList<bool>{false}, 1000);
        QVERIFY(!desk.synth.isAnimating());
        // Waits 100 ms more to show that no step is posted after the glide reported its end.
        QTest::qWait(100);
        QCOMPARE(desk.sink.events.size(), posted);
        QVERIFY(desk.activity.declarations.isEmpty());
    }

    void glideUnderACancelledTokenPostsNothing()
    {
        Desk desk;
        CancelToken move;
        move.cancel();
        Completion done;
        done.track(desk.synth.naturalGlide(MovementRange::medium, false, std::nullopt, move));
        // Already decided before the event loop runs: false, with no events and no animation.
        QCOMPARE(done.calls, QList<bool>{false});
        QVERIFY(desk.sink.events.isEmpty());
        QVERIFY(!desk.synth.isAnimating());
    }

    void newGlideSupersedesTheRunningOne()
    {
        Desk desk;
        Completion first;
        Completion second;
        first.track(desk.synth.naturalGlide(MovementRange::small, false, std::nullopt));
        QTest::qWait(30);
        // The second glide starts while the first runs. The first then ends with false, and only
        // the second declares activity.
        second.track(desk.synth.naturalGlide(MovementRange::small, false, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(first.calls, QList<bool>{false}, 1000);
        // Ending, the older glide left the newer one's state alone.
        QTRY_COMPARE_WITH_TIMEOUT(second.calls, QList<bool>{true}, 3000);
        QCOMPARE(desk.activity.declarations.size(), 1);
    }

    void glideFromInsideZoneStaysInside()
    {
        const QRectF zone(600, 400, 60, 40);
        // Across three seeds, a full-range humanised glide starting in the zone keeps every step,
        // overshoots and wobble included, inside it.
        for (int seed : {1, 2, 3}) {
            Desk desk;
            desk.random = MersenneRandom(seed);
            desk.layout.pointer = zone.center();
            Completion done;
            done.track(desk.synth.naturalGlide(MovementRange::full, true, zone));
            QTRY_COMPARE_WITH_TIMEOUT(done.calls, QList<bool>{true}, 4000);
            for (QPointF p : desk.moves())
                QVERIFY2(inside(p, zone), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
    }

    void glideFromOutsideZoneFliesIntoIt()
    {
        const QRectF zone(900, 500, 200, 150);
        Desk desk;
        desk.layout.pointer = {100, 100};
        Completion done;
        done.track(desk.synth.naturalGlide(MovementRange::small, false, zone));
        QTRY_COMPARE_WITH_TIMEOUT(done.calls, QList<bool>{true}, 4000);
        const QList<QPointF> moves = desk.moves();
        // Steps on the way from outside are not pulled into the zone. Only the target lies inside
        // the zone's 12-point inset.
        QVERIFY(!inside(moves.first(), zone));   // not clamped on the way
        QVERIFY(inside(moves.last(), zone.adjusted(12, 12, -12, -12)));
    }

    void glideAlongTheEdgeStaysOnTheDisplay()
    {
        Desk desk;
        ScriptedRandom random;
        // Up the right edge to (1400, 20), both control points bent a quarter of the chord
        // outwards: the curve would leave the display by some 120 points.
        random.values = {1400, 20, 0.25, 0.25};
        // A second synthesiser shares `desk`'s fakes but draws from the scripted values.
        InputSynthesizer synth(desk.sink, desk.layout, desk.activity, random, desk.clock);
        desk.layout.pointer = {1400, 880};
        Completion done;
        done.track(synth.naturalGlide(MovementRange::full, false, std::nullopt));
        // Had it posted off the display, the pointer held at the edge would look like the user.
        QTRY_COMPARE_WITH_TIMEOUT(done.calls, QList<bool>{true}, 4000);
        const QList<QPointF> moves = desk.moves();
        // A step pinned at x = 1439, the last column of the 1440-wide display, shows the bulging
        // curve was clamped rather than posted off the display.
        QVERIFY(std::any_of(moves.cbegin(), moves.cend(), [](QPointF p) { return p.x() == 1439; }));
        for (QPointF p : moves)
            QVERIFY2(inside(p, QRectF(0, 0, 1440, 900)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // Clamping the path does not move the end: the glide still lands exactly on the target.
        QCOMPARE(moves.last(), QPointF(1400, 20));
    }

    void pointsOffTheDisplaysGoToTheNearestOne_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("kept");
        // Two displays side by side, the right one shorter: (0,0 1440x900) and (1440,0 800x600).
        QTest::newRow("on the first") << QPointF(100, 100) << QPointF(100, 100);
        QTest::newRow("on the second") << QPointF(1500, 500) << QPointF(1500, 500);
        QTest::newRow("beyond the left edge") << QPointF(-30, 400) << QPointF(0, 400);
        // Points are kept on the nearest display, at most width − 1 or height − 1 into it: y 700
        // lies below the 600-tall display, so it becomes 599.
        QTest::newRow("below the shorter display") << QPointF(1600, 700) << QPointF(1600, 599);
        // At x 1430 the point is nearer the first display, so it goes to y 899, not to the second
        // display's 599.
        QTest::newRow("below both, nearer the first") << QPointF(1430, 950) << QPointF(1430, 899);
        QTest::newRow("beyond the right edge") << QPointF(2300, 10) << QPointF(2239, 10);
    }

    void pointsOffTheDisplaysGoToTheNearestOne()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, kept);
        const DisplayList displays{{1, QStringLiteral("A"), QRectF(0, 0, 1440, 900)},
                                   {2, QStringLiteral("B"), QRectF(1440, 0, 800, 600)}};
        QCOMPARE(InputSynthesizer::onDisplays(point, displays), kept);
        // With no displays the point is returned unchanged.
        QCOMPARE(InputSynthesizer::onDisplays(point, {}), point);
    }

    void glideUsesTheDisplayUnderThePointer()
    {
        Desk desk;
        const QRectF second(1440, 0, 800, 600);
        desk.layout.list.append(DisplayInfo{2, QStringLiteral("SECOND"), second});
        // The pointer is on the second display but within 12 points of its left edge.
        desk.layout.pointer = {1450, 300};   // outside the second display's inset area
        Completion done;
        done.track(desk.synth.naturalGlide(MovementRange::full, false, std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(done.calls, QList<bool>{true}, 4000);
        // The target falls in the second display's inset area, so bounds follow the display under
        // the pointer.
        QVERIFY(inside(desk.moves().last(), second.adjusted(12, 12, -12, -12)));

        // Off every display: the main display's bounds.
        QCOMPARE(InputSynthesizer::displayBounds(desk.layout, {-50, -50}), QRectF(0, 0, 1440, 900));
        // A point on the second display gets that display's full bounds.
        QCOMPARE(InputSynthesizer::displayBounds(desk.layout, {1500, 10}), second);
    }

    void destroyedSynthesizerEndsItsGlideQuietly()
    {
        FakeDisplayLayout layout;
        FakeEventSink sink(&layout);
        FakeUserActivity activity;
        MersenneRandom random(5);
        FakeClock clock;
        Completion done;
        auto synth = std::make_unique<InputSynthesizer>(sink, layout, activity, random, clock);
        done.track(synth->naturalGlide(MovementRange::medium, false, std::nullopt));
        QTest::qWait(40);
        // Destroying the synthesiser mid-glide ends the glide with false, with no further moves
        // and no activity declared.
        synth.reset();
        const qsizetype posted = sink.events.size();
        QTest::qWait(100);
        QCOMPARE(sink.events.size(), posted);
        QCOMPARE(done.calls, QList<bool>{false});
        QVERIFY(activity.declarations.isEmpty());
    }
};

// Runs the tests without a GUI application; the `.moc` include is needed for the `Q_OBJECT` class
// declared in this `.cpp` file.
QTEST_GUILESS_MAIN(TestInputSynthesizer)
#include "test_input_synthesizer.moc"
