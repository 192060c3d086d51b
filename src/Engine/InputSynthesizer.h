#pragma once

#include "Engine/CancelToken.h"
#include "Engine/GlidePath.h"
#include "Model/ConfigEnums.h"
#include "Platform/DisplayInfo.h"
#include "Platform/SyntheticEvent.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace morvane {

class Clock;
class DisplayLayout;
class EventSink;
class RandomSource;
class UserActivity;

// Turns the engine's moves into synthetic input: pointer glides along Bézier curves, a
// one-pixel nudge, and the follow-up clicks, scroll and key press. Main thread only.
class InputSynthesizer final : public QObject
{
    Q_OBJECT
public:
    struct Segment
    {
        GlidePath path;
        double duration = 0;    // seconds
    };

    InputSynthesizer(EventSink &eventSink, DisplayLayout &layout, UserActivity &activity,
                     RandomSource &random, Clock &clock, QObject *parent = nullptr);
    ~InputSynthesizer() override;

    // Glides the pointer to a random target under the token. True when the glide finished;
    // false when the user took the pointer over, the token was cancelled or a newer glide
    // took its place.
    QCoro::Task<bool> naturalGlide(MovementRange range, bool humanize, std::optional<QRectF> zone,
                                   CancelToken cancel = {});
    // Cancels the running glide's token.
    void cancelAnimation();
    // Moves the pointer one pixel and back, then declares user activity.
    void silentNudge();
    // `count` clicks at the pointer. A cancelled token stops before the next click, but a
    // button already down is always released.
    QCoro::Task<> click(MouseButtonChoice button, qint64 count, CancelToken cancel = {});
    // One scroll of two lines (or nothing for `off`); nothing when the token is cancelled.
    void scroll(ScrollMode mode, const CancelToken &cancel = {});
    // One press and release of the key; a pressed key is always released.
    QCoro::Task<> press(KeyChoice key, CancelToken cancel = {});

    // Posts the release of every button and key still down; the quit step calls it, since the
    // moves that would release them never resume once the event loop has ended.
    void releaseHeld();

    bool isAnimating() const { return m_glide.has_value(); }
    // The clock's monotonic reading at the last posting attempt; none before the first one.
    std::optional<std::chrono::milliseconds> lastSyntheticEvent() const { return m_lastSyntheticEvent; }

    // Bounds of the display under the point, else of the main display.
    static QRectF displayBounds(const DisplayLayout &layout, QPointF point);
    static QPointF randomTarget(QPointF from, MovementRange range, QRectF bounds, RandomSource &random);
    static QList<Segment> plan(QPointF from, QPointF to, bool humanize, std::optional<QRectF> within,
                               RandomSource &random);
    // Where a glide step at linear time t (0…1) of the segment puts the pointer: the eased
    // curve point, a sideways wobble of up to `amplitude` that vanishes at both ends, held
    // inside `clamp` when given.
    static QPointF stepPoint(const Segment &segment, double t, double amplitude, double frequency,
                             const std::optional<QRectF> &clamp);
    // The point itself when it lies on a display, else the nearest point that does: the window
    // system keeps the pointer there, and a glide must know where the pointer really is.
    static QPointF onDisplays(QPointF point, const DisplayList &displays);

private:
    void post(const SyntheticEvent &event);
    void noteHeld(const SyntheticEvent &event);

    EventSink &m_sink;
    DisplayLayout &m_layout;
    UserActivity &m_activity;
    RandomSource &m_random;
    Clock &m_clock;

    std::optional<std::chrono::milliseconds> m_lastSyntheticEvent;
    std::optional<CancelToken> m_glide; // the running glide, known by its token
    bool m_scrollUp = false;
    // The release of each button and key posted down and not yet up.
    QList<SyntheticEvent> m_held;
};

} // namespace morvane
