// Targets, plans and curves of pointer glides, as properties over many seeds.
#include "Core/RandomSource.h"
#include "Engine/GlidePath.h"
#include "Engine/InputSynthesizer.h"

#include <QLineF>
#include <QTest>

#include <deque>
#include <numbers>

using namespace morvane;

namespace {

// Each property test runs for seeds 1 to 400 of MersenneRandom, so a failure names a seed that
// reproduces it.
constexpr int seeds = 400;
constexpr double eps = 1e-9;

double dist(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

double durationFor(double length)
{
    // Expected glide duration is length / 900 + 0.35 s, clamped to [0.35, 1.6]. For example, 450
    // points gives 0.85 s, and the cap is reached at 1125 points.
    return std::clamp(length / 900.0 + 0.35, 0.35, 1.6);
}

// Inclusive containment, widened by `tolerance` on every side to absorb floating-point error.
bool within(QPointF p, QRectF r, double tolerance = eps)
{
    return p.x() >= r.left() - tolerance && p.x() <= r.right() + tolerance && p.y() >= r.top() - tolerance
        && p.y() <= r.bottom() + tolerance;
}

QRectF insetArea(QRectF r)
{
    // The inset is the smallest of a quarter of the width, 12 and a quarter of the height. A
    // 2560×1440 display keeps 12…2548 by 12…1428, and so does the 90×60 zone, with 12 as well.
    const double inset = std::min({r.width() / 4, 12.0, r.height() / 4});
    return r.adjusted(inset, inset, -inset, -inset);
}

// Hands out scripted fractions of each requested range, so a test can steer every draw.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::initializer_list<double> fractions) : queue(fractions) {}
    // Maps the next scripted fraction f onto the requested range as low + f·(high − low). `qFatal`
    // aborts on an extra draw, and tests count the draws actually used through `queue.size()`.
    double real(double low, double high) override
    {
        if (queue.empty())
            qFatal("ScriptedRandom ran out of values");
        const double f = queue.front();
        queue.pop_front();
        return low + f * (high - low);
    }
    // Only real-valued draws are steered: integers always give the low end and coins always give
    // false.
    int integer(int low, int) override { return low; }
    bool coin() override { return false; }

    std::deque<double> queue;
};

} // namespace

class TestGlidePlanning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targetsStayWithinRangeAndArea_data()
    {
        QTest::addColumn<MovementRange>("range");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QPointF>("start");
        const QRectF display(0, 0, 2560, 1440);
        const QRectF zone(300, 200, 90, 60);
        for (MovementRange r : {MovementRange::small, MovementRange::medium, MovementRange::full}) {
            const QByteArray name = rawValue(r).toLatin1();
            QTest::newRow(name + " display centre") << r << display << display.center();
            QTest::newRow(name + " near corner") << r << display << QPointF(13, 13);
            QTest::newRow(name + " on inset edge") << r << display << QPointF(12, 700);
            // (3, 3) lies outside the 12-point inset, so the target must still be pulled into the
            // area.
            QTest::newRow(name + " outside area") << r << display << QPointF(3, 3);
            QTest::newRow(name + " small zone") << r << zone << zone.center();
            QTest::newRow(name + " outside zone") << r << zone << QPointF(1000, 900);
            QTest::newRow(name + " second display") << r << QRectF(2560, -200, 1920, 1080) << QPointF(3000, 300);
        }
    }
    void targetsStayWithinRangeAndArea()
    {
        QFETCH(MovementRange, range);
        QFETCH(QRectF, bounds);
        QFETCH(QPointF, start);
        const QRectF area = insetArea(bounds);
        // Strict (zero tolerance) test of whether the start lies in the inset area. The radius
        // check below applies only to starts inside it.
        const bool startInside = within(start, area, 0);
        // Expected radius limits are 40 for small and 180 for medium; full range gets 0, which
        // skips the distance check.
        const double radius = range == MovementRange::small ? 40 : range == MovementRange::medium ? 180 : 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            MersenneRandom random(seed);
            const QPointF target = InputSynthesizer::randomTarget(start, range, bounds, random);
            QVERIFY2(within(target, area), qPrintable(QStringLiteral("seed %1").arg(seed)));
            if (startInside && radius > 0)
                QVERIFY2(dist(start, target) <= radius + eps, qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }

    // Small and medium: the first candidate at least 0.4 R away ends the search; else the farthest.
    void nearRangesTakeFirstFarEnoughCandidate()
    {
        const QRectF display(0, 0, 1440, 900);
        const QPointF start(720, 450);
        // angle 0 (to the right); distance fraction 0 gives 0.45 R, which is already far enough.
        ScriptedRandom once{0.0, 0.0, 0.5, 0.5};
        // Two values remain, so the search stopped after its first candidate: 0.45 × 40 = 18 to
        // the right.
        QCOMPARE(InputSynthesizer::randomTarget(start, MovementRange::small, display, once), QPointF(720 + 18, 450));
        QCOMPARE(once.queue.size(), size_t(2));

        // Against a wall every candidate is clamped short of 0.4 R: all eight are drawn, the farthest wins.
        const QPointF atWall(1428, 450);   // on the right edge of the inset area
        // Pairs of angle and distance fractions: 0.02 of the full turn is 0.04π. Fraction 1.0
        // reaches the full 180. Once x is held at 1428, its sideways part, 180·sin(0.04π) ≈ 22.6,
        // is still below 0.4 R = 72, but it is the farthest of the eight.
        ScriptedRandom blocked{0.02, 0.5, 0.02, 1.0, 0.02, 0.2, 0.02, 0.9, 0.02, 0.3, 0.02, 0.1, 0.02, 0.4, 0.02, 0.0};
        const QPointF t = InputSynthesizer::randomTarget(atWall, MovementRange::medium, display, blocked);
        QVERIFY(blocked.queue.empty());
        QCOMPARE(t, QPointF(1428, 450 + 180 * std::sin(0.04 * std::numbers::pi)));
    }

    void fullRangeWantsMoreThan120Points()
    {
        const QRectF display(0, 0, 1000, 1000);   // area 12…988
        const QPointF start(500, 500);
        // For full range the target coordinates are fractions of the 976-point area, and this
        // fraction puts a coordinate back at 500.
        const double near = (500.0 - 12) / 976;   // fraction that lands on the start itself
        ScriptedRandom thirdIsFar{near, near, near, near, 0.0, 0.0, 0.9, 0.9};
        // Two candidates land on the start, and the third at (12, 12) is about 690 away, beyond
        // 120, so it is taken with two values left over.
        QCOMPARE(InputSynthesizer::randomTarget(start, MovementRange::full, display, thirdIsFar), QPointF(12, 12));
        QCOMPARE(thirdIsFar.queue.size(), size_t(2));

        ScriptedRandom allNear{near, near, near, near, near, near, near, near, near, near, near, 0.51};
        const QPointF sixth = InputSynthesizer::randomTarget(start, MovementRange::full, display, allNear);
        QVERIFY(allNear.queue.empty());
        // No candidate passes 120 points. The sixth, the only one off the start, is returned, and
        // no seventh is drawn.
        QCOMPARE(sixth, QPointF(500, 12 + 0.51 * 976));
    }

    void withoutHumanisingOneSegment()
    {
        for (int seed = 1; seed <= seeds; ++seed) {
            MersenneRandom random(seed);
            const QPointF from(random.real(0, 2000), random.real(0, 1200));
            const QPointF to(random.real(0, 2000), random.real(0, 1200));
            // Without humanising and without a zone, the plan is one straight segment from start
            // to end, with exactly the duration rule's time.
            const auto segments = InputSynthesizer::plan(from, to, false, std::nullopt, random);
            QCOMPARE(segments.size(), 1);
            QCOMPARE(segments[0].path.p0, from);
            QCOMPARE(segments[0].path.p3, to);
            QCOMPARE(segments[0].duration, durationFor(dist(from, to)));
        }
    }

    void durationRule_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("duration");
        QTest::newRow("zero") << 0.0 << 0.35;
        QTest::newRow("450") << 450.0 << 0.85;
        QTest::newRow("at the cap") << 1125.0 << 1.6;
        QTest::newRow("beyond the cap") << 5000.0 << 1.6;
    }
    void durationRule()
    {
        QFETCH(double, length);
        QFETCH(double, duration);
        MersenneRandom random(7);
        // The glide runs along the x axis, so its length equals the row's length.
        const auto s = InputSynthesizer::plan({0, 0}, {length, 0}, false, std::nullopt, random);
        QVERIFY(qAbs(s[0].duration - duration) < 1e-12);
    }

    void overshootOnlyAbove60Points()
    {
        int overshoots = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            MersenneRandom random(seed);
            const QPointF from(500, 500);
            const double angle = random.real(0, 6.28);
            const double length = random.real(0, 60);
            const QPointF to = from + length * QPointF(std::cos(angle), std::sin(angle));
            // Below 60 points a humanised plan never overshoots; it only scales the duration by a
            // factor between 0.7 and 1.5.
            const auto shortPlan = InputSynthesizer::plan(from, to, true, std::nullopt, random);
            QCOMPARE(shortPlan.size(), 1);
            QVERIFY(shortPlan[0].duration >= 0.7 * durationFor(length) - eps);
            QVERIFY(shortPlan[0].duration <= 1.5 * durationFor(length) + eps);

            // From 61 to 900 points, plans may add a second, returning segment.
            const QPointF far = from + random.real(61, 900) * QPointF(std::cos(angle), std::sin(angle));
            const auto longPlan = InputSynthesizer::plan(from, far, true, std::nullopt, random);
            QVERIFY(longPlan.size() == 1 || longPlan.size() == 2);
            if (longPlan.size() == 1)
                continue;
            ++overshoots;
            const auto &out = longPlan[0];
            const auto &back = longPlan[1];
            // Past the target along the same line, by 4 to 9 % of the way.
            const double k = dist(far, out.path.p3) / dist(from, far);
            QVERIFY2(k >= 0.04 - eps && k <= 0.09 + eps, qPrintable(QString::number(k)));
            QVERIFY(dist(from, out.path.p3) > dist(from, far));
            QCOMPARE(out.path.p0, from);
            QCOMPARE(back.path.p0, out.path.p3);
            QCOMPARE(back.path.p3, far);
            // The correcting glide back lasts 0.12 to 0.22 s, whatever the distance.
            QVERIFY(back.duration >= 0.12 - eps && back.duration <= 0.22 + eps);
            const double d = durationFor(dist(from, out.path.p3));
            // The outward leg's jitter applies to the duration for the overshoot point, not for
            // the target.
            QVERIFY(out.duration >= 0.7 * d - eps && out.duration <= 1.5 * d + eps);
        }
        // About 35 % of long glides overshoot.
        QVERIFY2(overshoots > seeds / 5 && overshoots < seeds / 2, qPrintable(QString::number(overshoots)));
    }

    void overshootIsClampedIntoZone()
    {
        const QRectF zone(100, 100, 200, 200);
        const QPointF from(110, 200);
        // The chord is 189 points long, so overshoots of 4 to 9 % would end 7.6 to 17 points
        // beyond the target, past the zone's right edge at 300.
        const QPointF to(299, 200);   // a 9 % overshoot would land at 316
        int overshoots = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            MersenneRandom random(seed);
            const auto segments = InputSynthesizer::plan(from, to, true, zone, random);
            if (segments.size() == 2) {
                ++overshoots;
                QVERIFY(within(segments[0].path.p3, zone));
            }
        }
        // At least one of the 400 seeds must overshoot, so the clamping is actually exercised.
        QVERIFY(overshoots > 0);
    }

    void bezierArithmetic()
    {
        for (int seed = 1; seed <= seeds; ++seed) {
            MersenneRandom random(seed);
            const QPointF from(random.real(-500, 500), random.real(-500, 500));
            const QPointF to(random.real(-500, 500), random.real(-500, 500));
            const double bend = random.real(0, 0.5);
            const GlidePath path(from, to, bend, random);
            // Floored at 1 so the sideways bound stays meaningful for near-zero chords.
            const double length = std::max(dist(from, to), 1.0);

            QCOMPARE(path.point(0), from);
            QVERIFY(dist(path.point(1), to) < 1e-9);
            // A cubic Bézier at t = 0.5 weighs the points 1, 3, 3, 1 over 8.
            const QPointF mid = (path.p0 + 3 * path.c1 + 3 * path.c2 + path.p3) / 8;
            QVERIFY(dist(path.point(0.5), mid) < 1e-9);

            // The normal is a unit vector across the chord.
            const QPointF d = to - from;
            QVERIFY(qAbs(std::hypot(path.normal.x(), path.normal.y()) - 1) < 1e-9 || dist(from, to) < 1);
            // The zero dot product shows the normal is perpendicular to the chord.
            QVERIFY(qAbs(path.normal.x() * d.x() + path.normal.y() * d.y()) < 1e-6);

            // Control points sit at 30 % and 70 % of the chord, pushed sideways by at most bend × length.
            QVERIFY(dist(path.c1, from + 0.3 * d) <= std::max(bend, 0.0001) * length + 1e-9);
            QVERIFY(dist(path.c2, from + 0.7 * d) <= std::max(bend, 0.0001) * length + 1e-9);
        }
        MersenneRandom random(3);
        // A 3-4-5 chord of length 500 puts the control points at (90, 120) and (210, 280). Even
        // with zero bend, an offset of up to 0.0001 × 500 = 0.05 is tolerated.
        const GlidePath straight({0, 0}, {300, 400}, 0.0, random);
        QVERIFY(dist(straight.c1, {90, 120}) <= 0.0001 * 500 + 1e-9);
        QVERIFY(dist(straight.c2, {210, 280}) <= 0.0001 * 500 + 1e-9);
    }

    void easing_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("eased");
        QTest::newRow("start") << 0.0 << 0.0;
        // The values agree with 3t² − 2t³: for 0.25, 0.1875 − 0.03125 = 0.15625.
        QTest::newRow("quarter") << 0.25 << 0.15625;
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("three quarters") << 0.75 << 0.84375;
        QTest::newRow("end") << 1.0 << 1.0;
    }
    void easing()
    {
        QFETCH(double, t);
        QFETCH(double, eased);
        QCOMPARE(GlidePath::eased(t), eased);
    }

    void wobbleVanishesAtEndsAndStaysSmall()
    {
        MersenneRandom random(11);
        const InputSynthesizer::Segment segment{GlidePath({100, 100}, {600, 300}, 0.25, random), 0.8};
        const double amplitude = 2.5;
        // The wobble vanishes at both ends, so step 0 is the start exactly and step 1 is within
        // 1e-9 of the end.
        QCOMPARE(InputSynthesizer::stepPoint(segment, 0, amplitude, 3.7, std::nullopt), segment.path.p0);
        QVERIFY(dist(InputSynthesizer::stepPoint(segment, 1, amplitude, 3.7, std::nullopt), segment.path.p3) < 1e-9);
        double largest = 0;
        for (int i = 0; i <= 100; ++i) {
            const double t = i / 100.0;
            const QPointF onCurve = segment.path.point(GlidePath::eased(t));
            // With zero amplitude, every step is exactly the eased point on the curve.
            QCOMPARE(InputSynthesizer::stepPoint(segment, t, 0, 3.7, std::nullopt), onCurve);
            largest = std::max(largest, dist(InputSynthesizer::stepPoint(segment, t, amplitude, 3.7, std::nullopt), onCurve));
        }
        // More than 0.5 shows that the wobble happens, and the upper bound shows it never exceeds
        // the amplitude.
        QVERIFY(largest > 0.5 && largest <= amplitude + 1e-9);

        // The clamp rectangle is smaller than the curve's extent, yet every step must land inside
        // it.
        const QRectF clamp(100, 100, 200, 100);
        for (int i = 0; i <= 100; ++i)
            QVERIFY(within(InputSynthesizer::stepPoint(segment, i / 100.0, amplitude, 3.7, clamp), clamp));
    }
};

QTEST_GUILESS_MAIN(TestGlidePlanning)
#include "test_glide_planning.moc"
