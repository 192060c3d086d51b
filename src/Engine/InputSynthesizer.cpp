#include "Engine/InputSynthesizer.h"

#include "Core/Clock.h"
#include "Core/RandomSource.h"
#include "Model/ConfigEnums.h"
#include "Platform/DisplayLayout.h"
#include "Platform/EventSink.h"
#include "Platform/SyntheticEvent.h"
#include "Platform/UserActivity.h"

#include <QElapsedTimer>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace std::chrono_literals;

namespace morvane {

namespace {

constexpr auto activityName = "Morvane";
// The pointer must stay this close to one of the last posted positions, else the user has it.
constexpr double takeOverDistance = 30.0;
constexpr int recentPositions = 4;
constexpr auto glideStep = 8ms;

// Straight-line travel time: slow starts for short hops, capped for long ones.
double duration(double distance)
{
    return std::clamp(distance / 900.0 + 0.35, 0.35, 1.6);
}

QPointF clampInto(QPointF p, const QRectF &r)
{
    return {std::clamp(p.x(), r.left(), std::max(r.left(), r.right())),
            std::clamp(p.y(), r.top(), std::max(r.top(), r.bottom()))};
}

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

struct Key
{
    int code;
    quint64 flag;   // non-zero for modifiers, which go out as flag changes
};

Key keyFor(KeyChoice key)
{
    switch (key) {
    case KeyChoice::shift: return {56, EventFlag::shift};
    case KeyChoice::control: return {59, EventFlag::control};
    case KeyChoice::option: return {58, EventFlag::alternate};
    case KeyChoice::f16: return {106, 0};
    case KeyChoice::f18: return {79, 0};
    case KeyChoice::f19: return {80, 0};
    }
    return {56, EventFlag::shift};
}

SyntheticEvent::Button buttonFor(MouseButtonChoice choice)
{
    switch (choice) {
    case MouseButtonChoice::left: return SyntheticEvent::Button::Left;
    case MouseButtonChoice::right: return SyntheticEvent::Button::Right;
    case MouseButtonChoice::middle: return SyntheticEvent::Button::Center;
    }
    return SyntheticEvent::Button::Left;
}

} // namespace

InputSynthesizer::InputSynthesizer(EventSink &eventSink, DisplayLayout &layout, UserActivity &activity,
                                   RandomSource &random, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_sink(eventSink)
    , m_layout(layout)
    , m_activity(activity)
    , m_random(random)
    , m_clock(clock)
{
}

InputSynthesizer::~InputSynthesizer()
{
    // Wakes a sleeping glide so it finds us gone and ends quietly.
    cancelAnimation();
}

void InputSynthesizer::post(const SyntheticEvent &event)
{
    // A failed post still counts as an attempt: the engine must not take it for the user.
    m_sink.post(event);
    m_lastSyntheticEvent = m_clock.monotonic();
    noteHeld(event);
}

void InputSynthesizer::noteHeld(const SyntheticEvent &event)
{
    using Kind = SyntheticEvent::Kind;
    if (event.kind == Kind::MouseMoved || event.kind == Kind::ScrollWheel)
        return;
    const bool button = event.kind == Kind::MouseDown || event.kind == Kind::MouseUp;
    m_held.removeIf([&](const SyntheticEvent &release) {
        return button ? release.kind == Kind::MouseUp && release.button == event.button
                      : release.kind != Kind::MouseUp && release.keyCode == event.keyCode;
    });
    SyntheticEvent release = event;
    release.flags = 0;
    if (event.kind == Kind::MouseDown)
        release.kind = Kind::MouseUp;
    else if (event.kind == Kind::KeyDown)
        release.kind = Kind::KeyUp;
    else if (event.kind != Kind::FlagsChanged || event.flags == 0)
        return; // a release: nothing left down
    m_held.append(release);
}

void InputSynthesizer::releaseHeld()
{
    const QList<SyntheticEvent> pending = m_held;
    for (const SyntheticEvent &release : pending)
        post(release);
}

QRectF InputSynthesizer::displayBounds(const DisplayLayout &layout, QPointF point)
{
    if (const auto display = layout.displayContaining(point))
        return display->bounds;
    return layout.mainDisplay().bounds;
}

QPointF InputSynthesizer::randomTarget(QPointF from, MovementRange range, QRectF bounds, RandomSource &random)
{
    const double inset = std::min({bounds.width() / 4, 12.0, bounds.height() / 4});
    const QRectF area = bounds.adjusted(inset, inset, -inset, -inset);
    const auto anywhere = [&] {
        const double x = random.real(area.left(), area.right());   // x before y: one fixed draw order
        return QPointF(x, random.real(area.top(), area.bottom()));
    };

    const bool inside = from.x() >= area.left() && from.x() <= area.right() && from.y() >= area.top()
        && from.y() <= area.bottom();
    if (!inside)
        return anywhere();

    if (range == MovementRange::full) {
        QPointF candidate;
        for (int i = 0; i < 6; ++i) {
            candidate = anywhere();
            if (distance(from, candidate) > 120)
                return candidate;
        }
        return candidate;
    }

    const double radius = range == MovementRange::small ? 40 : 180;
    QPointF best = from;
    double bestDistance = -1;
    for (int i = 0; i < 8; ++i) {
        const double angle = random.real(0, 2 * std::numbers::pi);
        const double reach = random.real(0.45 * radius, radius);
        const QPointF candidate = clampInto(from + reach * QPointF(std::cos(angle), std::sin(angle)), area);
        const double d = distance(from, candidate);
        if (d > bestDistance) {
            best = candidate;
            bestDistance = d;
        }
        if (d >= 0.4 * radius)
            break;
    }
    return best;
}

QList<InputSynthesizer::Segment> InputSynthesizer::plan(QPointF from, QPointF to, bool humanize,
                                                        std::optional<QRectF> within, RandomSource &random)
{
    const GlidePath direct(from, to, 0.25, random);
    const double length = distance(from, to);
    if (!humanize)
        return {{direct, duration(length)}};

    const double speed = random.real(0.7, 1.5);
    if (length > 60 && random.real(0, 1) < 0.35) {
        const double k = random.real(0.04, 0.09);
        QPointF overshoot = to + k * (to - from);
        if (within)
            overshoot = clampInto(overshoot, *within);
        return {
            {GlidePath(from, overshoot, 0.25, random), speed * duration(distance(from, overshoot))},
            {GlidePath(overshoot, to, 0.0, random), random.real(0.12, 0.22)},
        };
    }
    return {{direct, speed * duration(length)}};
}

QPointF InputSynthesizer::stepPoint(const Segment &segment, double t, double amplitude, double frequency,
                                    const std::optional<QRectF> &clamp)
{
    QPointF p = segment.path.point(GlidePath::eased(t));
    if (amplitude > 0) {
        const double pi = std::numbers::pi;
        p += std::sin(pi * t) * std::sin(frequency * pi * t) * amplitude * segment.path.normal;
    }
    if (clamp)
        p = clampInto(p, *clamp);
    return p;
}

QPointF InputSynthesizer::onDisplays(QPointF point, const DisplayList &displays)
{
    std::optional<QPointF> nearest;
    for (const DisplayInfo &d : displays) {
        // The last pixel of a display is one short of its right and bottom edges.
        const QPointF held = clampInto(point, d.bounds.adjusted(0, 0, -1, -1));
        if (held == point)
            return point;
        if (!nearest || distance(held, point) < distance(*nearest, point))
            nearest = held;
    }
    return nearest.value_or(point);
}

QCoro::Task<bool> InputSynthesizer::naturalGlide(MovementRange range, bool humanize,
                                                 std::optional<QRectF> zone, CancelToken cancel)
{
    // A glide under a token cancelled beforehand posts nothing.
    if (cancel.isCancelled())
        co_return false;
    QPointer<InputSynthesizer> self(this);
    m_glide = cancel;

    const QPointF start = m_layout.pointerPosition();
    const QRectF bounds = zone ? *zone : displayBounds(m_layout, start);
    const QPointF target = randomTarget(start, range, bounds, m_random);
    const QList<Segment> segments = plan(start, target, humanize, zone, m_random);

    // A glide from outside the zone flies into it freely; one from inside stays in it.
    std::optional<QRectF> clamp;
    if (zone && zone->contains(start))
        clamp = zone;

    const double amplitude = humanize ? m_random.real(0.5, 2.5) : 0.0;
    const double frequency = m_random.real(2, 5);
    const DisplayList displays = m_layout.displays();

    const auto current = [&] { return self && !cancel.isCancelled() && self->m_glide == cancel; };
    QList<QPointF> recent{start};
    bool completed = true;

    for (const Segment &segment : segments) {
        QElapsedTimer elapsed;  // monotonic, so a clock change cannot stretch or skip a glide
        elapsed.start();
        bool segmentDone = false;
        while (!segmentDone) {
            if (!current()) {
                completed = false;
                break;
            }
            const QPointF pointer = self->m_layout.pointerPosition();
            const bool stillOurs = std::any_of(recent.cbegin(), recent.cend(), [&](QPointF p) {
                return distance(p, pointer) < takeOverDistance;
            });
            if (!stillOurs) {
                completed = false;
                break;
            }

            const double t = std::min(double(elapsed.nsecsElapsed()) / 1e9 / segment.duration, 1.0);
            // The bend and the overshoot may reach past the screen's edge; posting there would
            // leave the pointer at the edge, far from every recent position, as if the user had it.
            const QPointF p = onDisplays(stepPoint(segment, t, amplitude, frequency, clamp), displays);

            SyntheticEvent moved;
            moved.kind = SyntheticEvent::Kind::MouseMoved;
            moved.point = p;
            moved.button = SyntheticEvent::Button::Left;
            self->post(moved);

            recent.append(p);
            if (recent.size() > recentPositions)
                recent.removeFirst();

            if (t < 1)
                co_await cancellableSleep(glideStep, cancel, Qt::PreciseTimer);
            else
                segmentDone = true;
        }
        if (!completed)
            break;
    }

    // A newer glide owns the pointer now: leave it and its state alone.
    if (!self || self->m_glide != cancel)
        co_return false;
    self->m_glide.reset();
    if (!completed || cancel.isCancelled())
        co_return false;
    self->m_activity.declare(QString::fromLatin1(activityName));
    co_return true;
}

void InputSynthesizer::cancelAnimation()
{
    if (m_glide) {
        m_glide->cancel();
        m_glide.reset();
    }
}

void InputSynthesizer::silentNudge()
{
    const QPointF p = m_layout.pointerPosition();
    SyntheticEvent moved;
    moved.kind = SyntheticEvent::Kind::MouseMoved;
    moved.point = p + QPointF(1, 0);
    post(moved);
    moved.point = p;
    post(moved);
    m_activity.declare(QString::fromLatin1(activityName));
}

QCoro::Task<> InputSynthesizer::click(MouseButtonChoice button, qint64 count, CancelToken cancel)
{
    QPointer<InputSynthesizer> self(this);
    SyntheticEvent event;
    event.button = buttonFor(button);
    event.clickState = 1;
    for (qint64 i = 0; i < count; ++i) {
        if (cancel.isCancelled() || !self)
            co_return;
        event.point = m_layout.pointerPosition();
        event.kind = SyntheticEvent::Kind::MouseDown;
        post(event);
        co_await cancellableSleep(50ms, cancel);
        if (!self)
            co_return;
        // Posted even when cancelled meanwhile: no button may stay down.
        event.kind = SyntheticEvent::Kind::MouseUp;
        post(event);
        if (i + 1 < count)
            co_await cancellableSleep(350ms, cancel);
    }
}

void InputSynthesizer::scroll(ScrollMode mode, const CancelToken &cancel)
{
    if (cancel.isCancelled())
        return;
    int lines = 0;
    switch (mode) {
    case ScrollMode::off: return;
    case ScrollMode::up: lines = 2; break;
    case ScrollMode::down: lines = -2; break;
    case ScrollMode::alternate:
        m_scrollUp = !m_scrollUp;
        lines = m_scrollUp ? 2 : -2;
        break;
    }
    SyntheticEvent event;
    event.kind = SyntheticEvent::Kind::ScrollWheel;
    event.point = m_layout.pointerPosition();
    event.scrollLines = lines;
    post(event);
}

QCoro::Task<> InputSynthesizer::press(KeyChoice key, CancelToken cancel)
{
    if (cancel.isCancelled())
        co_return;
    QPointer<InputSynthesizer> self(this);
    const Key k = keyFor(key);
    SyntheticEvent event;
    event.keyCode = k.code;
    event.kind = k.flag ? SyntheticEvent::Kind::FlagsChanged : SyntheticEvent::Kind::KeyDown;
    event.flags = k.flag;
    post(event);
    co_await cancellableSleep(40ms, cancel);
    if (!self)
        co_return;
    // Posted even when cancelled meanwhile: no key may stay down.
    event.kind = k.flag ? SyntheticEvent::Kind::FlagsChanged : SyntheticEvent::Kind::KeyUp;
    event.flags = 0;
    post(event);
}

} // namespace morvane
